#include "platform/image/ImageViewer.h"

#include "platform/ui/TapRecognizer.h"
#include "support/Ui.h"

#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

TEST(ImageViewer, MagnifiesAndMovesAPictureAndClosesOnlyOnATap)
{
    Ui::showScreen(new ViewController);
    QImage halves(200, 100, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    QPainter(&halves).fillRect(0, 0, 100, 100, Qt::red);
    const QPointer viewer = ImageViewer::show(halves, {10, 100, 40, 20});
    Ui::settle();
    const QPoint left(20, viewer->height() / 2);
    const QPoint right(viewer->width() - 20, left.y());
    const auto colorAt = [&](QPoint point) {
        return viewer->grab({point, QSize(1, 1)}).toImage().pixelColor(0, 0);
    };
    EXPECT_EQ(colorAt(left), Qt::red);
    EXPECT_EQ(colorAt(right), Qt::blue);

    QWheelEvent turn(left, left, {}, {0, 600}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewer, &turn);
    EXPECT_EQ(colorAt(right), Qt::red);

    // However far it is dragged, its edge stops at the window's.
    for (int drag = 0; drag < 5; ++drag)
        Ui::drag(right, left);
    EXPECT_EQ(colorAt(left), Qt::blue);
    EXPECT_EQ(colorAt(right), Qt::blue);

    Ui::tapAt(left);
    Ui::settle();
    EXPECT_FALSE(viewer);
}

TEST(ImageViewer, StaysOpenAfterADoubleClickOnThePicture)
{
    auto* screen = new ViewController;
    const auto open = [] { ImageViewer::show(QImage(4, 4, QImage::Format_RGB32), {}); };
    TapRecognizer::attach(screen, {screen, open});
    Ui::showScreen(screen);
    QTest::mouseDClick(PhoneWindow::shared().windowHandle(), Qt::LeftButton, {}, Ui::centreOf(screen));
    Ui::settle();
    EXPECT_TRUE(PhoneWindow::shared().topOverlay());
}
