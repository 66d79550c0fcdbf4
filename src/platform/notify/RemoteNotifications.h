#pragma once

#include <QObject>

/// The device's registration for pushed messages. Every answer comes later, as a signal.
class RemoteNotifications : public QObject {
    Q_OBJECT

public:
    enum Type { Badge = 1, Sound = 2, Alert = 4 };

    static RemoteNotifications& shared();

    /// Fails when the deployment has no chat server, over which pushes come.
    void registerDevice();
    /// `types` combines the ways in which the application wants to notify.
    void registerSettings(int types);
    int types() const { return m_types; }

signals:
    /// The token stays the same for this installation.
    void deviceRegistered(const QByteArray& deviceToken);
    void registrationFailed();
    void settingsRegistered();

private:
    RemoteNotifications() = default;

    int m_types = 0;
};
