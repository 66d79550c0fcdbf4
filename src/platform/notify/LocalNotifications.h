#pragma once

#include <QHash>
#include <QObject>
#include <QVariantMap>

struct LocalNotification {
    QString alertBody; ///< Plain text.
    QVariantMap userInfo;
};

/// Notifications and the icon's badge, on the desktop's own services; silent where there are none.
class LocalNotifications : public QObject {
    Q_OBJECT

public:
    static LocalNotifications& shared();

    /// Shows it with the default sound; an active application gets `received` instead.
    void schedule(const LocalNotification& notification);
    /// Withdraws those that are showing.
    void cancelAll();

    int iconBadgeNumber() const { return m_iconBadgeNumber; }
    void setIconBadgeNumber(int number);

signals:
    /// Every notification, at once, whether it is shown or not.
    void scheduled(const LocalNotification& notification);
    /// One that fell due while the application was active, or that the user opened.
    void received(const LocalNotification& notification);

private slots:
    void open(uint id);
    void forget(uint id);

private:
    LocalNotifications();
    void show(const LocalNotification& notification);

    QHash<uint, LocalNotification> m_showing; ///< By the desktop's id.
    int m_iconBadgeNumber = 0;
};
