#include "platform/core/Timer.h"

#include "platform/core/Schedule.h"

void Timer::startOnce(Clock::Duration delay, const Callback<>& callback)
{
    stop();
    m_alarm = Schedule::shared().add(delay, 0ms, callback);
}

void Timer::startRepeating(Clock::Duration interval, const Callback<>& callback)
{
    stop();
    m_alarm = Schedule::shared().add(interval, interval, callback);
}

void Timer::stop()
{
    if (m_alarm != 0)
        Schedule::shared().remove(std::exchange(m_alarm, 0));
}

bool Timer::isActive() const
{
    return Schedule::shared().contains(m_alarm);
}
