#pragma once

#include "platform/chat/Arrival.h"
#include "platform/core/Timer.h"

#include <deque>
#include <functional>

/// Arrivals that wait to be stored. It hands them over in order, a few milliseconds' worth at a time.
class Inbox : public QObject {
public:
    /// Gets an arrival and how many wait behind it. False means that it could not be stored:
    /// it is offered again later, and nothing overtakes it.
    using Taker = std::function<bool(const Arrival&, int)>;

    explicit Inbox(Taker taker);

    void add(const Arrival& arrival);
    void clear();
    /// Forgets those that the server's archive can deliver again.
    void dropArchived();

private:
    void scheduleSlice();
    void runSlice();

    Taker m_taker;
    std::deque<Arrival> m_waiting;
    Timer m_retry;
    bool m_sliceScheduled = false;
};
