#pragma once

#include <QString>

#include <functional>

/// The median time of one run of `work`, in milliseconds.
double medianMilliseconds(int runs, const std::function<void()>& work);

/// Runs `start`, then the event loop until `finished`: the longest the main thread was held, in milliseconds.
double longestStall(const std::function<void()>& start, const std::function<bool()>& finished);

/// Prints a figure beside its baseline, and fails the benchmark when their ratio is above `limit`.
void reportRatio(const QString& name, double value, double baseline, const QString& unit, double limit);

/// Reports the ratio of what one painted step of `work` and of `baseline` costs. Each is given the step's
/// number, and they take turns, so that both meet the same load.
void compareSteps(const QString& name, const std::function<void(int)>& work,
                  const std::function<void(int)>& baseline, double limit);

/// Prints a figure beside its limit, and fails the benchmark when it is above.
void reportLimit(const QString& name, double value, const QString& unit, double limit);

/// Prints a figure that has no limit beside its baseline.
void report(const QString& name, double value, double baseline, const QString& unit);
