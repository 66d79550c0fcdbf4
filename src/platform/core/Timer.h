#pragma once

#include "platform/core/Clock.h"

/// A timer on the `Clock`. It stops when it is destroyed, and a start replaces the one before.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void startOnce(Clock::Duration delay, const Callback<>& callback);
    void startRepeating(Clock::Duration interval, const Callback<>& callback);
    void stop();
    bool isActive() const;

private:
    quint64 m_alarm = 0;
};
