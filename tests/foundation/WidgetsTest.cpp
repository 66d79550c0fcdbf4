#include "foundation/widgets/KVRCircleLoadingView.h"
#include "foundation/widgets/PLDNavControllerViewController.h"
#include "foundation/widgets/UIImageQMRScaleImage.h"
#include "foundation/widgets/UITableViewCommon.h"
#include "foundation/widgets/ZQLargeImageView.h"
#include "foundation/widgets/ZQTextView.h"
#include "foundation/widgets/ZQ_Sheet.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "support/NumberList.h"
#include "support/Ui.h"

#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

ViewController* titled(const QString& title)
{
    auto* screen = new ViewController;
    screen->setTitle(title);
    return screen;
}

ViewController* showBlankScreen()
{
    auto* screen = titled("空白");
    Ui::showScreen(screen);
    return screen;
}

TEST(ActionSheet, ReportsTitlesFromTheBottomUpAndStaysUntilHidden)
{
    showBlankScreen();
    QList<int> clicks;
    auto* sheet = new ZQ_Sheet({"复制", "回复"});
    sheet->Click = {sheet, [&](int index) { clicks << index; }};
    sheet->showInWindow();
    Ui::tapText("回复");
    Ui::tapText("复制");
    Ui::screenshot("action-sheet");
    EXPECT_THAT(clicks, ElementsAre(1, 0));
    EXPECT_LT(Ui::find("回复")->y(), Ui::find("复制")->y());

    sheet->hiddenSheet();
    Ui::tapAt(Ui::centreOf(Ui::find("回复")));
    EXPECT_EQ(clicks.size(), 2);
}

TEST(ActionSheet, CancelTheDimmedAreaAndEscRemoveIt)
{
    showBlankScreen();
    const std::function<void()> ways[] = {[] { Ui::tapText("取消"); },
                                          [] {
                                              Ui::tapAt({50, 30});
                                          },
                                          Ui::goBack};
    for (const auto& close : ways) {
        (new ZQ_Sheet({"拍照"}))->showInWindow();
        Ui::settle();
        close();
        Ui::settle();
        EXPECT_EQ(PhoneWindow::shared().topOverlay(), nullptr);
    }
}

TEST(ArrowNavigation, ADoubleTapPushesAndPopsOnce)
{
    auto* navigation = new PLDNavControllerViewController(titled("一"));
    Ui::showScreen(navigation);
    navigation->pushViewController(titled("二"));
    navigation->pushViewController(titled("多余"));
    Ui::settle();
    navigation->pushViewController(titled("三"));
    Ui::settle();
    EXPECT_EQ(navigation->viewControllers().size(), 3);
    EXPECT_FALSE(Ui::shows("返回"));

    Ui::tap("popButton");
    navigation->popself();
    Ui::settle();
    EXPECT_EQ(navigation->title(), "二");
    Ui::goBack();
    EXPECT_EQ(navigation->title(), "一");
}

TEST(ArrowNavigation, DismissesFromItsOnlyScreenOnlyWhenAskedTo)
{
    auto* presenter = showBlankScreen();
    auto* navigation = new PLDNavControllerViewController(titled("一"));
    presenter->present(navigation, false);
    navigation->popself();
    Ui::settle();
    EXPECT_EQ(presenter->presentedViewController(), navigation);

    navigation->qmrWantDissmiss = true;
    navigation->popself();
    Ui::settle();
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

TEST(TableDecoration, DrawsLinesByThePlaceOfTheRow)
{
    const auto lineStart = [](const QImage& image, int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(221, 221, 221))
                return qRound(x / image.devicePixelRatio());
        }
        return -1;
    };
    const struct {
        int rows, row;
        bool sectionLines;
        int top, bottom;
    } cases[] = {{1, 0, true, 0, 0},   {1, 0, false, -1, -1}, {3, 0, true, 0, 0},   {3, 0, false, -1, 0},
                 {3, 1, true, -1, 10}, {3, 2, true, -1, 0},   {3, 2, false, -1, -1}};
    TableViewCell cell;
    cell.resize(100, 40);
    for (const auto& [rows, row, sectionLines, top, bottom] : cases) {
        UITableViewCommon::addLineforPlainCell(NumberList(rows), cell, {.row = row}, 10, sectionLines);
        const QImage image = cell.grab().toImage();
        EXPECT_EQ(std::pair(lineStart(image, 0), lineStart(image, image.height() - 1)),
                  std::pair(top, bottom))
            << "row " << row << " of " << rows << ", section lines " << sectionLines;
    }
}

TEST(CountingTextView, CountsWhatIsTypedAndNotItsPlaceholder)
{
    auto* view = new ZQTextView({0, 0, 300, 250}, showBlankScreen());
    view->limitCount = 2;
    view->show();
    const auto* count = Ui::find<Label>("limitLabel");
    EXPECT_TRUE(view->textViewContentIsPlaceholder());

    Ui::tap(view->textView());
    Ui::type("abc");
    EXPECT_EQ(view->textView()->text(), "abc");
    EXPECT_EQ(count->text(), "3");
    EXPECT_EQ(count->textColor(), Qt::blue);
    EXPECT_FALSE(view->textViewLengthExceedLimit());

    view->textView()->clear();
    PhoneWindow::shared().endEditing();
    EXPECT_EQ(view->textView()->text(), view->placeholder);
    EXPECT_EQ(count->text(), "0");
}

TEST(CircleLoadingView, ARestartOutlivesTheFadeOfTheStopBeforeIt)
{
    KVRCircleLoadingView view;
    const auto wait = [] {
        QApplication::processEvents();
        Clock::advance(1s);
    };
    view.startAnimation();
    view.stopAnimation();
    view.startAnimation();
    wait();
    EXPECT_GT(view.angel(), 0);
    view.stopAnimation();
    wait();
    EXPECT_EQ(view.angel(), 0);
}

TEST(LargeImage, ZoomsToTheScreensWidthUntilItIsTapped)
{
    auto* thumbnail = new ImageView("logo_about", showBlankScreen());
    thumbnail->setGeometry(10, 10, 34, 31);
    ZQLargeImageView::showImage(thumbnail);
    Ui::settle();
    const QRect window = PhoneWindow::shared().rect();
    const QRect zoomed = Ui::find<ZQLargeImageView>()->findChild<ImageView*>()->geometry();
    EXPECT_EQ(zoomed.size(), QSize(window.width(), window.width() * 124 / 136));
    EXPECT_NEAR(zoomed.center().y(), window.center().y(), 1);

    Ui::tapAt(window.center());
    Ui::settle();
    EXPECT_EQ(PhoneWindow::shared().topOverlay(), nullptr);
}

TEST(ImageScaling, CropsTheMiddleAndShrinksToALimit)
{
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QPainter(&wide).fillRect(90, 0, 120, 100, Qt::green);
    const QImage cropped = UIImageQMRScaleImage::imageByScalingAndCroppingForSize(wide, {50, 50});
    EXPECT_EQ(cropped.size(), QSize(50, 50));
    EXPECT_EQ(cropped.pixelColor(0, 25), Qt::green);
    EXPECT_EQ(UIImageQMRScaleImage::qmr_pngImageDataWithKB(wide, 100).size(), wide.size());

    QRandomGenerator noise(1);
    for (int pixel = 0; pixel < 300 * 100; ++pixel)
        wide.setPixel(pixel % 300, pixel / 300, noise.generate() | 0xFF000000);
    const QImage small = UIImageQMRScaleImage::qmr_pngImageDataWithKB(wide, 12);
    EXPECT_EQ(small.size(), QSize(100, 33));
    EXPECT_LT(ImageCodec::png(small).size(), 13 * 1024);
}

} // namespace
