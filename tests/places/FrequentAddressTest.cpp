#include "compose/places/FrequentAddressList.h"
#include "compose/places/MyAddress2TableViewCell.h"
#include "compose/places/PlaceTabStrip.h"
#include "platform/ui/ViewController.h"
#include "support/Ui.h"

#include <QLabel>

#include <gmock/gmock.h>

TEST(FrequentAddresses, TheDefaultIsChosenUntilAnotherIsTapped)
{
    auto* screen = new ViewController;
    auto* list = new FrequentAddressList(screen);
    list->resize(320, 400);
    list->setAddresses({{.phone = "13800000001", .recipient = "林女士"},
                        {.cardNo = "1", .isDefault = true, .phone = "13800000002", .recipient = "周先生"}});
    Ui::showScreen(screen);
    const auto isMarked = [list](int row) {
        return list->cellForRow({.row = row})->findChild<QWidget*>("imgvChoose")->isVisible();
    };
    EXPECT_THAT(Ui::visibleTexts(), testing::IsSupersetOf({"身份信息：", "未上传", "身份信息：已上传"}));
    EXPECT_TRUE(isMarked(1) && !isMarked(0));

    Ui::tapText("林女士");

    EXPECT_TRUE(isMarked(0) && !isMarked(1));
}

TEST(FrequentAddresses, TheIdentificationLineIsWrittenOnlyOnAChange)
{
    MyAddress2TableViewCell cell;
    const auto* line = cell.findChild<QLabel*>("lblIdentification");
    cell.setIsUpIdentification(false);
    EXPECT_EQ(line->text(), "");
    cell.setIsUpIdentification(true);
    EXPECT_EQ(line->text(), "身份证照片：已上传");
    cell.setIsUpIdentification(false);
    EXPECT_EQ(line->text(), "身份证照片：未上传");
}

TEST(FrequentAddresses, TheTabsSlideThePage)
{
    auto* screen = new ViewController;
    auto* page = new QWidget(screen);
    page->resize(320, 400);
    new PlaceTabStrip(page, {}, screen);
    Ui::showScreen(screen);

    Ui::tapText("当前位置");
    Ui::settle();
    EXPECT_EQ(page->x(), -320);
    Ui::tapText("常用位置");
    Ui::settle();
    EXPECT_EQ(page->x(), 0);
}
