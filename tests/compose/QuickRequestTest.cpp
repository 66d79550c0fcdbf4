#include "compose/BarTest.h"

#include "compose/inputbar/MMsgWantSendCollectionViewDelegateQmr.h"
#include "platform/list/PageControl.h"

using Sizer = MMsgWantSendCollectionViewDelegateQmr;
using QuickRequests = BarTest;

namespace {

qreal chipWidth(const QString& text)
{
    return Sizer::getSizeByStringAndDefaultFont(text, 10'000, 47).width() + 10;
}

} // namespace

TEST(QuickRequestSizer, FillsThreeRowsAPageAndEndsEachAtTheMargin)
{
    const qreal chip = chipWidth("订餐");
    const qreal page = 2 * chip + 40; // The second chip of a row ends exactly where a chip may.
    Sizer sizer;
    sizer.calculate({page, 162}, QStringList(7, "订餐"));

    QList<QRectF> expected;
    for (const qreal y : {10, 57, 104})
        expected << QRectF(10, y, chip, 47) << QRectF(10 + chip, y, chip + 20, 47);
    expected << QRectF(page + 10, 10, page - 20, 47);
    EXPECT_EQ(sizer.msgSizes, expected);
    EXPECT_EQ(sizer.distanceToB, 11);
    EXPECT_EQ(sizer.contentView, QSizeF(2 * page, 162));
}

TEST(QuickRequestSizer, NarrowsAChipThatIsWiderThanARowUnlessItIsTheLast)
{
    const QString wide(30, u'长');
    Sizer sizer;
    sizer.calculate({320, 162}, {"短", wide, wide});
    EXPECT_EQ(sizer.msgSizes.at(1).right(), 310);
    EXPECT_EQ(sizer.msgSizes.at(2).width(), chipWidth(wide));

    Sizer wideFirst;
    wideFirst.calculate({320, 162}, {wide, "短"});
    EXPECT_TRUE(wideFirst.msgSizes.isEmpty());
}

TEST_F(QuickRequests, TurnPagesAndIgnoreTaps)
{
    bar->setStatusOfKeyboard(StatusOfKeyboard::MsgWant);
    owner->takeCalls();
    Ui::tapText("asdf");
    EXPECT_THAT(owner->takeCalls(), testing::IsEmpty());

    const QPoint start = Ui::centreOf(part("clvMsgWantSend"));
    Ui::drag(start, start - QPoint(120, 0));
    Ui::settle();
    const auto* dots = part<PageControl>("pageControl");
    EXPECT_EQ(dots->currentPage(), 1);
    EXPECT_EQ(dots->numberOfPages(), 3);

    bar->setStatusOfKeyboard(StatusOfKeyboard::Emoji);
    EXPECT_EQ(dots->currentPage(), 0);
    EXPECT_EQ(dots->numberOfPages(), 7);
}
