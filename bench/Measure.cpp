#include "Measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int stallTimeoutMs = 120'000;

double milliseconds(const QElapsedTimer& watch)
{
    return static_cast<double>(watch.nsecsElapsed()) / 1e6;
}

void printRow(const QString& name, double value, const QString& unit, const QString& remark)
{
    std::printf("bench: %-62s %10.3f %-4s %s\n", qUtf8Printable(name), value, qUtf8Printable(unit),
                qUtf8Printable(remark));
    std::fflush(stdout);
}

QString comparison(double value, double baseline)
{
    return QString::asprintf("baseline %.3f, ratio %.2f", baseline, value / baseline);
}

} // namespace

double medianMilliseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times(runs);
    for (double& time : times) {
        QElapsedTimer watch;
        watch.start();
        work();
        time = milliseconds(watch);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double longestStall(const std::function<void()>& start, const std::function<bool()>& finished)
{
    double longest = 0;
    QElapsedTimer sinceBeat;
    const auto beat = [&] {
        longest = std::max(longest, milliseconds(sinceBeat));
        sinceBeat.start();
    };
    QTimer heart;
    QObject::connect(&heart, &QTimer::timeout, beat);
    heart.start(1);
    sinceBeat.start();
    start();
    EXPECT_TRUE(QTest::qWaitFor(finished, stallTimeoutMs));
    beat();
    return longest;
}

void reportRatio(const QString& name, double value, double baseline, const QString& unit, double limit)
{
    printRow(name, value, unit, comparison(value, baseline) + QString(" (at most %1)").arg(limit));
    EXPECT_LE(value / baseline, limit) << qUtf8Printable(name);
}

void compareSteps(const QString& name, const std::function<void(int)>& work,
                  const std::function<void(int)>& baseline, double limit)
{
    constexpr int rounds = 41;
    constexpr int stepsPerRound = 10;
    const auto timeRound = [](const std::function<void(int)>& step, int round) {
        int index = round * stepsPerRound;
        return medianMilliseconds(stepsPerRound, [&] {
            step(index++);
            QCoreApplication::processEvents();
        });
    };
    std::vector<double> times;
    std::vector<double> baselineTimes;
    for (int round = 0; round < rounds; ++round) {
        times.push_back(timeRound(work, round));
        baselineTimes.push_back(timeRound(baseline, round));
    }
    std::ranges::sort(times);
    std::ranges::sort(baselineTimes);
    reportRatio(name, times[rounds / 2], baselineTimes[rounds / 2], "ms", limit);
}

void reportLimit(const QString& name, double value, const QString& unit, double limit)
{
    printRow(name, value, unit, QString("(at most %1)").arg(limit));
    EXPECT_LE(value, limit) << qUtf8Printable(name);
}

void report(const QString& name, double value, double baseline, const QString& unit)
{
    printRow(name, value, unit, comparison(value, baseline));
}
