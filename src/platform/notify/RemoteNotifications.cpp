#include "platform/notify/RemoteNotifications.h"

#include "platform/chat/MessagingClient.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"

#include <QCryptographicHash>

RemoteNotifications& RemoteNotifications::shared()
{
    static RemoteNotifications notifications;
    return notifications;
}

void RemoteNotifications::registerDevice()
{
    Clock::post({this, [this] {
                     if (MessagingClient::isAvailable())
                         emit deviceRegistered(QCryptographicHash::hash(
                             Device::identifierForVendor().toUtf8(), QCryptographicHash::Sha256));
                     else
                         emit registrationFailed();
                 }});
}

void RemoteNotifications::registerSettings(int types)
{
    m_types = types;
    Clock::post({this, &RemoteNotifications::settingsRegistered});
}
