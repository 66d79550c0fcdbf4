#include "platform/map/LocationService.h"

#include "platform/core/Settings.h"

#include <QFile>
#include <QNmeaPositionInfoSource>

namespace {

auto authorization = LocationService::Authorization::NotDetermined;

QGeoPositionInfoSource* makeSource(QObject* parent)
{
    const QString log = Settings::current().positionFile;
    if (log.isEmpty())
        return QGeoPositionInfoSource::createDefaultSource(parent);
    auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    source->setDevice(new QFile(log, source));
    return source;
}

} // namespace

LocationService::Authorization LocationService::authorizationStatus()
{
    return authorization;
}

void LocationService::start()
{
    if (isRunning())
        return;
    m_source = makeSource(this);
    if (!m_source) {
        authorization = Authorization::Restricted;
        return;
    }
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &LocationService::report,
            Qt::QueuedConnection);
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [](QGeoPositionInfoSource::Error error) {
        if (error == QGeoPositionInfoSource::AccessError)
            authorization = Authorization::Denied;
    });
    m_source->startUpdates();
}

void LocationService::stop()
{
    delete std::exchange(m_source, nullptr);
}

void LocationService::report(const QGeoPositionInfo& position)
{
    if (!isRunning() || !position.coordinate().isValid())
        return;
    authorization = Authorization::Authorized;
    UserLocation location{{position.coordinate().latitude(), position.coordinate().longitude()}};
    if (position.hasAttribute(QGeoPositionInfo::Direction)) {
        location.heading = position.attribute(QGeoPositionInfo::Direction);
        m_delegate.didUpdateHeading(location);
    }
    m_delegate.didUpdateLocation(location);
}
