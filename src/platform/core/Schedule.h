#pragma once

#include "platform/core/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <map>

/// The alarms behind `Clock` and `Timer`, which are what other code uses.
class Schedule : public QObject {
public:
    using AlarmId = quint64;

    static Schedule& shared();

    Clock::Duration elapsed() const;
    /// An `interval` of zero fires once.
    AlarmId add(Clock::Duration delay, Clock::Duration interval, const Callback<>& callback);
    void remove(AlarmId id) { m_alarms.erase(id); }
    bool contains(AlarmId id) const { return m_alarms.contains(id); }

    void advance(Clock::Duration duration);
    void setPaused(bool paused);
    /// How far `advance` and pauses have moved the clock away from real time.
    Clock::Duration drift() const { return elapsed() - Clock::Duration(m_realTime.elapsed()); }

private:
    struct Alarm {
        Clock::Duration due;
        Clock::Duration interval;
        Callback<> callback;
    };
    using Alarms = std::map<AlarmId, Alarm>;

    Schedule();
    Alarms::iterator earliest();
    void fire(Alarms::iterator alarm);
    void fireDue();
    void arm();
    void jumpTo(Clock::Duration moment);

    Alarms m_alarms;
    AlarmId m_lastId = 0;
    QElapsedTimer m_realTime;
    QTimer m_wakeUp;
    Clock::Duration m_offset{};
    bool m_paused = false;
};
