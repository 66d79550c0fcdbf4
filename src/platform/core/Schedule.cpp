#include "platform/core/Schedule.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

/// Queued calls may set alarms of their own: an animation starts through a chain of them.
void runQueuedCalls()
{
    constexpr int longestChain = 3;
    for (int link = 0; link < longestChain; ++link)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

Schedule& Schedule::shared()
{
    // Never destroyed: timers in other process-wide objects still stop themselves at exit.
    static auto* schedule = new Schedule;
    return *schedule;
}

Schedule::Schedule()
{
    m_realTime.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &Schedule::fireDue);
}

Clock::Duration Schedule::elapsed() const
{
    return m_paused ? m_offset : m_offset + Clock::Duration(m_realTime.elapsed());
}

Schedule::AlarmId Schedule::add(Clock::Duration delay, Clock::Duration interval, const Callback<>& callback)
{
    m_alarms.emplace(++m_lastId, Alarm{elapsed() + delay, interval, callback});
    arm();
    return m_lastId;
}

void Schedule::advance(Clock::Duration duration)
{
    const auto target = elapsed() + duration;
    for (;;) {
        runQueuedCalls();
        const auto alarm = earliest();
        if (alarm == m_alarms.end() || alarm->second.due > target)
            break;
        jumpTo(alarm->second.due);
        fire(alarm);
    }
    jumpTo(target);
    arm();
}

void Schedule::setPaused(bool paused)
{
    const auto before = elapsed();
    m_paused = paused;
    m_offset += before - elapsed();
    arm();
}

Schedule::Alarms::iterator Schedule::earliest()
{
    return std::ranges::min_element(m_alarms, {}, [](const auto& entry) { return entry.second.due; });
}

void Schedule::fire(Alarms::iterator alarm)
{
    auto& [due, interval, stored] = alarm->second;
    const Callback<> callback = stored;
    if (interval > 0ms && callback)
        due += interval * (1 + (elapsed() - due) / interval); // Beats that were missed are not made up.
    else
        m_alarms.erase(alarm);
    callback();
}

void Schedule::fireDue()
{
    const auto moment = elapsed();
    const AlarmId newest = m_lastId;
    for (auto alarm = earliest(); alarm != m_alarms.end(); alarm = earliest()) {
        if (alarm->second.due > moment || alarm->first > newest)
            break;
        fire(alarm);
    }
    arm();
}

void Schedule::arm()
{
    const auto alarm = earliest();
    if (alarm == m_alarms.end() || (m_paused && alarm->second.due > elapsed()))
        m_wakeUp.stop();
    else
        m_wakeUp.start(std::max(alarm->second.due - elapsed(), 0ms));
}

void Schedule::jumpTo(Clock::Duration moment)
{
    m_offset += std::max(moment - elapsed(), 0ms);
}
