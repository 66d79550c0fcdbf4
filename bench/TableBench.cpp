#include "Measure.h"
#include "support/NumberList.h"

#include <gtest/gtest.h>

namespace {

/// Milliseconds per step with 10,000 rows and with 100.
void compare(const QString& name, const std::function<void(NumberList&, int step)>& step)
{
    NumberList large(10'000);
    NumberList small(100);
    compareSteps(
        name, [&](int index) { step(large, index); }, [&](int index) { step(small, index); }, 1.2);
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
