#include "foundation/widgets/UIColorZQ.h"
#include "foundation/widgets/UIImageViewZQ.h"
#include "foundation/widgets/UIImageZQ.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(UIColorZQ, ReadsHexadecimalTexts)
{
    const std::pair<const char*, QColor> cases[] = {
        {"#fff", Qt::white},        {"#f00c", {255, 0, 0, 204}},
        {"#ff4c42", {255, 76, 66}}, {"#ff4c4280", {255, 76, 66, 128}},
        {"#12G", {0, 17, 34}},      {"#0x12ab", {0, 18, 171}},
        {"ff4c42", Qt::black},      {"#12345", Qt::black},
        {"#wxyz", Qt::black},
    };
    for (const auto& [text, color] : cases)
        EXPECT_TRUE(UIColorZQ::isEqualTo(UIColorZQ::initWithHexString(text), color)) << text;
}

TEST(UIImageZQ, ScalesInPointsAndRoundsCorners)
{
    QImage image = UIImageZQ::pngImageWithColor(Qt::red, {400, 200});
    image.setDevicePixelRatio(2);
    EXPECT_EQ(UIImageZQ::scaleToScale(image, 0.5).size(), QSize(100, 50));

    const QImage rounded = UIImageZQ::initWithCreateRoundedRectImage(image, {40.9, 20}, 8);
    EXPECT_EQ(rounded.size(), QSize(40, 20));
    EXPECT_EQ(rounded.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(rounded.pixelColor(20, 0), Qt::red);
    EXPECT_EQ(UIImageZQ::initWithCreateRoundedRectImage(image, {40, 20}, 0).pixelColor(0, 0), Qt::red);
}

TEST(UIImageZQ, ShrinksNoiseToASizeLimit)
{
    QImage noise(300, 200, QImage::Format_ARGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.sizeInBytes() / 4);
    const qsizetype length = UIImageZQ::pngData(UIImageZQ::scaleToPNGDataLenghtWithKb(noise, 20)).size();
    EXPECT_LE(length, 20 * 1024);
    EXPECT_GT(length, 5 * 1024);
    EXPECT_EQ(UIImageZQ::scaleToPNGDataLenghtWithKb(noise, 0).size(), QSize(1, 1));
}

TEST(UIImageViewZQ, DashesTheEdgeAndLeavesTheInsideClear)
{
    QImage canvas = UIImageZQ::pngImageWithColor(Qt::transparent, {100, 40});
    UIImageViewZQ::addDashedBorderWithColor(Qt::red, canvas.size())->render(&canvas, {}, {}, {});
    int inked = 0;
    for (int x = 20; x < 80; ++x)
        inked += canvas.pixelColor(x, 0).alpha() > 64 ? 1 : 0;
    EXPECT_EQ(inked, 30);
    EXPECT_EQ(canvas.pixelColor(50, 20).alpha(), 0);
}
