#pragma once

#include "platform/core/Timer.h"

#include <optional>

/// Whether the device has a network. The status is known as soon as monitoring has started.
class Reachability : public QObject {
    Q_OBJECT

public:
    enum class Status { Unknown = -1, NotReachable = 0, Cellular = 1, WiFi = 2 };

    static Reachability& shared();

    void startMonitoring();
    void stopMonitoring();
    Status status() const { return m_status; }
    bool isReachable() const { return m_status == Status::Cellular || m_status == Status::WiFi; }

    /// For tests: reports this status in place of the device's own.
    void simulate(Status status);

signals:
    /// The first status after the start, and every change.
    void statusChanged(Reachability::Status status);

private:
    Reachability() = default;
    void refresh();

    Status m_status = Status::Unknown;
    std::optional<Status> m_simulated;
    Timer m_poll;
};
