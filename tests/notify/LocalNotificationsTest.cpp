#include "platform/notify/LocalNotifications.h"

#include "platform/ui/Application.h"
#include "support/Ui.h"

#include <QDBusConnection>
#include <QProcess>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr auto service = "org.freedesktop.Notifications";
constexpr auto objectPath = "/org/freedesktop/Notifications";

/// A session bus of the test's own, with a notification service and a dock on it.
class Desktop : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    Desktop()
    {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        m_daemon.waitForReadyRead(-1);
        const QByteArray address = m_daemon.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        auto bus = QDBusConnection::connectToBus(address, "desktop");
        bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableContents);
        bus.connect({}, {}, "com.canonical.Unity.LauncherEntry", "Update", this,
                    SLOT(updateLauncher(QString, QVariantMap)));
        bus.registerService(service);
    }

    ~Desktop() override
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    QStringList bodies;
    QList<uint> closed;
    QVariantMap launcher;

public slots:
    Q_SCRIPTABLE uint Notify(const QString&, uint, const QString&, const QString&, const QString& body,
                             const QStringList&, const QVariantMap&, int)
    {
        bodies += body;
        return bodies.size();
    }
    Q_SCRIPTABLE void CloseNotification(uint id) { closed += id; }
    void updateLauncher(const QString&, const QVariantMap& properties) { launcher = properties; }

signals:
    Q_SCRIPTABLE void ActionInvoked(uint id, const QString& action);

private:
    QProcess m_daemon;
};

TEST(LocalNotifications, ReachTheDesktopOnlyFromTheBackgroundAndComeBackWhenOpened)
{
    Desktop desktop;
    auto& notifications = LocalNotifications::shared();
    QStringList received;
    QObject::connect(&notifications, &LocalNotifications::received, &desktop,
                     [&](const LocalNotification& notification) { received += notification.alertBody; });

    notifications.schedule({"在前台"});
    Application::shared().enterBackground();
    notifications.schedule({"第一条"});
    notifications.schedule({"<a href='x'>第二条</a>"});
    notifications.setIconBadgeNumber(2);
    ASSERT_TRUE(Ui::waitUntil([&] { return desktop.bodies.size() == 2 && desktop.launcher["count"] == 2; }));
    EXPECT_THAT(desktop.bodies, ElementsAre("第一条", "&lt;a href='x'&gt;第二条&lt;/a&gt;"));
    EXPECT_THAT(received, ElementsAre("在前台"));

    emit desktop.ActionInvoked(99, "default"); // Another application's.
    emit desktop.ActionInvoked(2, "default");
    ASSERT_TRUE(Ui::waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received.last(), "<a href='x'>第二条</a>");

    notifications.cancelAll();
    notifications.setIconBadgeNumber(0);
    ASSERT_TRUE(Ui::waitUntil([&] { return desktop.launcher["count-visible"] == false; }));
    EXPECT_THAT(desktop.closed, ElementsAre(1U));
}

} // namespace

#include "LocalNotificationsTest.moc"
