#include "platform/chat/Inbox.h"

#include <QDeadlineTimer>

namespace {

constexpr auto sliceLength = 8ms;
constexpr auto retryDelay = 3s;

} // namespace

Inbox::Inbox(Taker taker)
    : m_taker(std::move(taker))
{
}

void Inbox::add(const Arrival& arrival)
{
    m_waiting.push_back(arrival);
    scheduleSlice();
}

void Inbox::clear()
{
    m_waiting.clear();
    m_retry.stop();
}

void Inbox::dropArchived()
{
    std::erase_if(m_waiting, [](const Arrival& arrival) { return !arrival.archiveId.isEmpty(); });
}

void Inbox::scheduleSlice()
{
    if (!m_waiting.empty() && !m_retry.isActive() && !std::exchange(m_sliceScheduled, true))
        Clock::post({this, &Inbox::runSlice});
}

void Inbox::runSlice()
{
    m_sliceScheduled = false;
    // A budget of work, not a moment in the application's time, so it is not the clock's.
    const QDeadlineTimer budget(sliceLength, Qt::PreciseTimer);
    while (!m_waiting.empty() && !budget.hasExpired()) {
        // Taken out first, because whoever hears of the message may sign out and clear the rest.
        Arrival arrival = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!m_taker(arrival, int(m_waiting.size()))) {
            m_waiting.push_front(std::move(arrival));
            m_retry.startOnce(retryDelay, {this, &Inbox::runSlice});
            return;
        }
    }
    scheduleSlice();
}
