#include "Measure.h"
#include "support/NumberList.h"

#include <gtest/gtest.h>

namespace {

constexpr int rounds = 41;
constexpr int stepsPerRound = 10;

/// Milliseconds per step with 10,000 rows and with 100. The tables take turns, so that both meet the same
/// load.
void compare(const QString& name, const std::function<void(NumberList&, int step)>& step)
{
    NumberList large(10'000);
    NumberList small(100);
    std::map<NumberList*, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (NumberList* list : {&large, &small}) {
            int index = round * stepsPerRound;
            times[list].push_back(medianMilliseconds(stepsPerRound, [&] {
                step(*list, index++);
                QApplication::processEvents();
            }));
        }
    }
    for (auto& [list, values] : times)
        std::ranges::sort(values);
    reportRatio(name, times[&large][rounds / 2], times[&small][rounds / 2], "ms", 1.2);
}

TEST(Table, ScrolledFrame)
{
    compare("table: a scrolled frame, 10,000 rows against 100", [](NumberList& list, int step) {
        list.setContentOffset(list.contentHeight() - 5500 + 11 * step);
    });
}

TEST(Table, AppendedRow)
{
    compare("table: an appended row, 10,000 rows against 100", [](NumberList& list, int step) {
        list.numbers.append(step);
        list.insertRows({.row = static_cast<int>(list.numbers.size()) - 1});
        list.scrollToBottom();
    });
}

} // namespace
