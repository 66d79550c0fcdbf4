#include "platform/notify/LocalNotifications.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/ui/Application.h"
#include "platform/ui/PhoneWindow.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace {

constexpr auto service = "org.freedesktop.Notifications";
constexpr auto objectPath = "/org/freedesktop/Notifications";
constexpr int defaultExpiry = -1;

QDBusPendingCall callDesktop(const QString& method, const QVariantList& arguments)
{
    auto call = QDBusMessage::createMethodCall(service, objectPath, service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

LocalNotifications& LocalNotifications::shared()
{
    static LocalNotifications notifications;
    return notifications;
}

LocalNotifications::LocalNotifications()
{
    if (!Device::hasSessionBus())
        return;
    auto bus = QDBusConnection::sessionBus();
    bus.connect(service, objectPath, service, "ActionInvoked", this, SLOT(open(uint)));
    bus.connect(service, objectPath, service, "NotificationClosed", this, SLOT(forget(uint)));
}

void LocalNotifications::schedule(const LocalNotification& notification)
{
    emit scheduled(notification);
    if (Application::shared().isActive())
        Clock::post({this, [this, notification] { emit received(notification); }});
    else if (Device::hasSessionBus())
        show(notification);
}

void LocalNotifications::cancelAll()
{
    for (const uint id : std::exchange(m_showing, {}).keys())
        callDesktop("CloseNotification", {id});
}

void LocalNotifications::setIconBadgeNumber(int number)
{
    m_iconBadgeNumber = number;
    if (!Device::hasSessionBus())
        return;
    // The launcher interface that docks and task bars share.
    auto update = QDBusMessage::createSignal("/app/silkorbit", "com.canonical.Unity.LauncherEntry", "Update");
    update << "application://" + QGuiApplication::desktopFileName() + ".desktop"
           << QVariantMap{{"count", qint64(number)}, {"count-visible", number > 0}};
    QDBusConnection::sessionBus().send(update);
}

void LocalNotifications::show(const LocalNotification& notification)
{
    const QString title = QGuiApplication::applicationDisplayName();
    const QString desktopFile = QGuiApplication::desktopFileName();
    const QVariantMap hints{
        {"category", "im.received"}, {"desktop-entry", desktopFile}, {"sound-name", "message-new-instant"}};
    // Desktops read the body as markup.
    const auto call =
        callDesktop("Notify", {title, 0U, desktopFile, title, notification.alertBody.toHtmlEscaped(),
                               QStringList{"default", "查看"}, hints, defaultExpiry});
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, notification] {
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
            m_showing.insert(reply.value(), notification);
        watcher->deleteLater();
    });
}

void LocalNotifications::open(uint id)
{
    if (!m_showing.contains(id))
        return;
    PhoneWindow::shared().bringToFront();
    emit received(m_showing.take(id));
}

void LocalNotifications::forget(uint id)
{
    m_showing.remove(id);
}
