#include "shell/AppDelegate.h"

#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "platform/chat/MessagingClient.h"
#include "platform/chat/PushClient.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/notify/RemoteNotifications.h"
#include "platform/notify/SystemSounds.h"
#include "shell/NotificationZQ.h"

#include <QStringDecoder>

namespace {

void didRegisterUserNotificationSettings()
{
    RemoteNotifications::shared().registerDevice();
}

void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& deviceToken)
{
    const QString text = HelpCommon::stringFromData(deviceToken);
    PushClient::shared().registerDeviceToken(text);
    MessagingClient::shared().setDeviceToken(text);
}

void didFailToRegisterForRemoteNotificationsWithError()
{
    PushClient::shared().registerDeviceToken("");
}

} // namespace

void AppDelegate::startPushClient()
{
    const PushCallbacks callbacks{
        .clientRegistered = {this, [] { printLog("推送注册成功"); }},
        .error = {this, [](const QString& error) { printLog("推送出错：" + error); }},
        .payloadArrived = {this, &AppDelegate::didReceivePayload},
    };
    PushClient::shared().start(pushAppId(), pushAppKey(), pushAppSecret(), callbacks);
}

void AppDelegate::registToken1()
{
    using Remote = RemoteNotifications;
    Remote* remote = &Remote::shared();
    connect(remote, &Remote::deviceRegistered, this, didRegisterForRemoteNotificationsWithDeviceToken);
    connect(remote, &Remote::registrationFailed, this, didFailToRegisterForRemoteNotificationsWithError);
    connect(remote, &Remote::settingsRegistered, this, didRegisterUserNotificationSettings);
    connect(&LocalNotifications::shared(), &LocalNotifications::received, this,
            &AppDelegate::didReceiveLocalNotification);
    remote->registerDevice();
    remote->registerSettings(Remote::Badge | Remote::Sound | Remote::Alert);
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject& /*payload*/)
{
    MessagingClient::shared().recordNotificationEvent();
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject& payload,
                                               const Callback<>& completionHandler)
{
    dealNotificationInfo(payload);
    completionHandler();
}

void AppDelegate::didReceiveLocalNotification(const LocalNotification& notification)
{
    MessagingClient::shared().recordNotificationEvent();
    dealNotificationInfo(QJsonObject::fromVariantMap(notification.userInfo));
    SystemSounds::shared().play(SystemSounds::vibration);
    SystemSounds::shared().play(SystemSounds::newMessage);
}

void AppDelegate::didReceivePayload(const QString& payloadId)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(PushClient::shared().payload(payloadId));
    if (utf8.hasError())
        return;
    const QJsonValue payload = HelpCommon::dictionaryWithJsonString(text);
    if (const auto record = NotificationZQ::read(payload);
        record && record->opType == NotificationZQ::opensNamedPage)
        dealNotification(*record);
    else
        dealNotificationInfo(payload);
}

void AppDelegate::dealNotificationInfo(const QJsonValue& payload)
{
    const auto record = NotificationZQ::read(payload);
    if (!record || !HelpCommon::getValueFromObject(payload, "opParam").isString())
        return;
    printLog(QString("999<NotificationZQ: opType %1>").arg(record->opType));
    dealNotification(*record);
}

void AppDelegate::onlineConfigCallBack(const QString& note)
{
    printLog("online config has fininshed and note " + note);
}
