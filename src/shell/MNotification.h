#pragma once

#include <QObject>

/// Watches the butlers' messages while the member is signed in: it raises a local notification for texts and
/// pictures, and counts them as unread while no chat is open.
class MNotification : public QObject {
public:
    static MNotification& shareInstance();

    /// A second call does not register twice.
    void initNotification();
    void removeNotification();

private:
    MNotification() = default;

    void sendLocalNotificationWhenAppIsInBackground(const QVariant& announcement);
    void sendLocalNotificationWhenAppIsInBackgroundWhenGetMsgImg(const QVariant& announcement);
    static void readyToSendNow(const QString& text, const QString& senderUserId);
    static void sendNotification(const QString& text, const QString& senderUserId);
};
