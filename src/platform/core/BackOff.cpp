#include "platform/core/BackOff.h"

#include <QRandomGenerator>

#include <algorithm>

Clock::Duration BackOff::wait(Clock::Duration shortest, Clock::Duration longest, int failures)
{
    auto upper = shortest;
    for (int doubling = 1; doubling < failures && upper < longest; ++doubling)
        upper *= 2;
    upper = std::min(upper, longest);
    return Clock::Duration(QRandomGenerator::global()->bounded(int(upper.count() / 2), int(upper.count())));
}
