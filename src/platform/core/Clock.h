#pragma once

#include "platform/core/Callback.h"

#include <QDateTime>

#include <chrono>

using namespace std::chrono_literals;

/// The one source of time. Timers, delays, time-outs and Qt's animations all follow it.
namespace Clock {

using Duration = std::chrono::milliseconds;

QDateTime now();
/// Time since the process started; it never runs backwards.
Duration elapsed();

/// Calls back once after the delay.
void after(Duration delay, const Callback<>& callback);
/// Calls back once the work now on the main thread is done.
void post(const Callback<>& callback);

/// Makes Qt's animations follow this clock; called once at start.
void driveAnimations();

/// For tests: moves time on, firing what falls due in order.
void advance(Duration duration);
/// For tests: while paused, only `advance` moves time.
void setPaused(bool paused);
/// For tests: sets the date that `now` goes on from, without firing anything.
void setNow(const QDateTime& moment);

} // namespace Clock
