#pragma once

#include "platform/core/Clock.h"

/// The waits between tries at a server that cannot be reached.
namespace BackOff {

/// The wait after `failures` failed tries: at most `shortest` after the first, doubled with each further
/// failure up to `longest`, and spread at random over the upper half of that, so that the clients of a
/// server that has come back do not all return at once.
Clock::Duration wait(Clock::Duration shortest, Clock::Duration longest, int failures);

} // namespace BackOff
