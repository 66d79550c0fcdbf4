#include "compose/places/Location.h"

#include "platform/core/Clock.h"

#include <QLocale>

namespace {

QString decimalText(double degrees)
{
    return QString::number(degrees, 'f', QLocale::FloatingPointShortest);
}

} // namespace

void Location::sendLocation(const Report& doLater)
{
    const qint64 now = Clock::now().toSecsSinceEpoch();
    if (now - timeSendBefore <= distanceToSend)
        return;
    timeSendBefore = now;
    m_doLater = doLater;
    m_locationServe.setDelegate({.didUpdateLocation = {this, &Location::didUpdateLocation}});
    m_locationServe.start();
}

void Location::didUpdateLocation(const UserLocation& location)
{
    m_locationServe.stop();
    const QString lat = decimalText(location.coordinate.latitude());
    const QString lng = decimalText(location.coordinate.longitude());
    m_doLater(lat, lng);
}
