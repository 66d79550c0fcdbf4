#include "support/NumberList.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int onLabel = 50;
constexpr int onButton = 270;

class Table : public testing::Test {
protected:
    Table() { Clock::setPaused(true); }

    void press(QPoint point) { QTest::mousePress(list.windowHandle(), Qt::LeftButton, {}, m_finger = point); }
    void release() { QTest::mouseRelease(list.windowHandle(), Qt::LeftButton, {}, m_finger); }

    void tap(QPoint point)
    {
        press(point);
        release();
    }

    void slide(int distance)
    {
        for (int step = 0; step < 10; ++step) {
            Clock::advance(16ms);
            QTest::mouseMove(list.windowHandle(), m_finger += QPoint(0, distance / 10));
        }
    }

    /// Rests before it lets go, so that nothing glides.
    void drag(QPoint from, int distance)
    {
        press(from);
        slide(distance);
        Clock::advance(200ms);
        release();
    }

    void turnWheel(int notches)
    {
        for (int notch = 0; notch < qAbs(notches); ++notch) {
            QWheelEvent event({50, 50}, {50, 50}, {}, {0, notches > 0 ? -120 : 120}, {}, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&list, &event);
        }
    }

    static void settle()
    {
        QApplication::processEvents();
        Clock::advance(5s);
        QApplication::processEvents();
    }

    /// Where the rows on screen must lie, worked out from the numbers alone.
    QMap<int, int> expected() const
    {
        QMap<int, int> tops;
        for (int row = 0, top = -list.contentOffset(); row < list.numbers.size(); ++row) {
            const int bottom = top + list.heightForRow({.row = row});
            if (bottom > 0 && top < list.height())
                tops.insert(list.numbers[row], top);
            top = bottom;
        }
        return tops;
    }

    NumberList list{1000};

private:
    QPoint m_finger;
};

TEST_F(Table, ShowsAnyStretchWithAFewReusedCells)
{
    for (const int offset : {0, 39, 40, 31'337, 1'000'000, 500}) {
        list.setContentOffset(offset);
        EXPECT_EQ(list.shown(), expected()) << offset;
    }
    EXPECT_LE(list.findChildren<TableViewCell*>().size(), 11);

    list.scrollToRow({.row = 600}, TableView::Position::Top);
    EXPECT_EQ(list.shown().value(600, -1), 0);
    list.scrollToBottom(true);
    EXPECT_TRUE(list.isAtBottom());
    settle();
    EXPECT_EQ(list.shown().value(999), 460);
}

TEST_F(Table, TellsTapsFromClicksAndLongPresses)
{
    tap({onLabel, 50});
    tap({onButton, 110});
    press({onLabel, 10});
    Clock::advance(600ms);
    release();
    QTest::mouseClick(list.windowHandle(), Qt::RightButton, {}, {onLabel, 190});
    EXPECT_THAT(list.events, ElementsAre("select 1", "click 2", "hold 0", "hold 3"));
}

TEST_F(Table, ADragScrollsFromAnywhereAndActivatesNothing)
{
    const QSignalSpy began(&list, &ScrollView::dragBegan);
    drag({onButton, 400}, -200);
    drag({onLabel, 400}, -100);
    settle();
    EXPECT_EQ(list.contentOffset(), 300);
    EXPECT_EQ(began.size(), 2);
    for (const QPushButton* button : list.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDown());

    press({onButton, 400});
    slide(-100);
    slide(100);
    release();
    settle();
    EXPECT_THAT(list.events, ElementsAre());
}

TEST_F(Table, AFlickGlidesOnUntilATouchStopsIt)
{
    press({onLabel, 450});
    slide(-300);
    release();
    Clock::advance(200ms);
    const int caught = list.contentOffset();
    EXPECT_GT(caught, 450);

    tap({onButton, 100});
    settle();
    EXPECT_EQ(list.contentOffset(), caught);
    EXPECT_THAT(list.events, ElementsAre());
    tap({onLabel, 100});
    EXPECT_EQ(list.events.size(), 1);
}

TEST_F(Table, BouncesBackFromAnEnd)
{
    list.setContentOffset(320);
    press({onLabel, 50});
    slide(300);
    release();
    Clock::advance(48ms);
    EXPECT_LT(list.contentOffset(), 0);
    settle();
    EXPECT_EQ(list.contentOffset(), 0);
    EXPECT_FALSE(list.isMoving());
}

TEST_F(Table, APullRefreshesOnlyWhenItGoesFarEnough)
{
    int refreshes = 0;
    RefreshControl* header = list.setRefreshHeader({&list, [&] { ++refreshes; }});
    drag({onLabel, 50}, 80);
    settle();
    EXPECT_EQ(refreshes, 0);

    drag({onLabel, 50}, 150);
    drag({onLabel, 150}, 150);
    settle();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(header->y(), 0);

    header->endRefreshing();
    settle();
    EXPECT_EQ(list.contentOffset(), 0);
}

TEST_F(Table, TheWheelStopsAtTheEndAndThenPulls)
{
    int loads = 0;
    RefreshControl* footer = list.setLoadMoreFooter({&list, [&] { ++loads; }});
    list.scrollToBottom();
    const int end = list.contentOffset();
    turnWheel(-2);
    turnWheel(2);
    settle();
    EXPECT_EQ(loads, 0);

    turnWheel(2);
    settle();
    EXPECT_EQ(loads, 1);
    list.numbers << 1000 << 1001;
    list.insertRows({.row = 1000}, 2);
    footer->endRefreshing();
    settle();
    EXPECT_EQ(list.contentOffset(), end + RefreshControl::extent);
    EXPECT_TRUE(list.shown().contains(1000));
}

TEST_F(Table, ChangesAboveTheScreenLeaveWhatIsBeingReadInPlace)
{
    for (const int offset : {0, 2010}) {
        list.setContentOffset(offset);
        const auto before = list.shown();
        list.numbers = QList{5000 + offset, 5001 + offset} + list.numbers;
        list.insertRows({}, 2);
        EXPECT_EQ(list.shown(), before);
        list.numbers.removeAt(1);
        list.deleteRows({.row = 1});
        EXPECT_EQ(list.shown(), before);
    }
}

TEST_F(Table, AnimatedChangesEndWhereTheRowsBelong)
{
    list.numbers.insert(0, 2001);
    list.insertRows({}, 1, RowAnimation::Bottom);
    EXPECT_EQ(list.shown().value(0), 0);
    settle();
    EXPECT_EQ(list.shown().value(0), 40);

    list.numbers.remove(2, 3);
    list.deleteRows({.row = 2}, 3, RowAnimation::Top);
    list.numbers[1] = 3002;
    list.reloadRows({.row = 1}, 1, RowAnimation::Fade);
    settle();
    EXPECT_EQ(list.shown(), expected());
    for (const TableViewCell* cell : list.findChildren<TableViewCell*>())
        EXPECT_EQ(cell->graphicsEffect(), nullptr);

    list.numbers = {7};
    list.deleteRows({.row = 500}); // Not what happened: the table must still offer only the rows that exist.
    EXPECT_EQ(list.shown(), expected());
}

TEST_F(Table, LaysOutSectionsWithTheirHeadersAndFooters)
{
    struct Sections : TableViewDelegate {
        int numberOfSections() const override { return 3; }
        int numberOfRows(int section) const override { return rows[section]; }
        int heightForRow(IndexPath) const override { return 50; }
        int heightForHeader(int) const override { return 20; }
        int heightForFooter(int) const override { return 5; }
        TableViewCell* cellForRow(TableView& table, IndexPath) override
        {
            return table.dequeue<TableViewCell>();
        }
        QList<int> rows{2, 0, 1};
    } sections;
    auto* header = new QWidget;
    auto* footer = new QWidget;
    header->resize(0, 12);
    footer->resize(0, 30);
    TableView table;
    table.resize(320, 500);
    table.setDelegate(&sections);
    table.setTableHeaderView(header);
    table.setTableFooterView(footer);
    table.show();
    EXPECT_EQ(table.cellForRow({2, 0})->y(), 182);
    EXPECT_FALSE(table.indexPathAt({10, 170}));

    sections.rows[1] = 1;
    table.insertRows({1, 0});
    EXPECT_EQ(table.indexPathAt({10, 170}), (IndexPath{1, 0}));
    EXPECT_EQ(table.cellForRow({2, 0})->y(), 232);
    EXPECT_EQ(footer->geometry(), QRect(0, 287, 320, 30));
}

} // namespace
