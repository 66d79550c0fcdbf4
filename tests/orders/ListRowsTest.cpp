#include "orders/order/OrderListViewController.h"
#include "orders/order/OrderStyle.h"
#include "orders/wallet/ZQChangeDetailController.h"
#include "orders/wallet/ZQChangeListController.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ImageView.h"
#include "support/AppTest.h"
#include "support/OrderScreens.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ListRowsTest : public ScriptedAppTest {
protected:
    ListRowsTest() { signIn(); }

    void open(ViewController* screen, const QString& path, const QByteArray& list)
    {
        server.succeed(path, QJsonObject{{"list", QJsonDocument::fromJson(list).array()}});
        push(screen);
        Ui::waitForReplies();
    }
};

TEST_F(ListRowsTest, AnOrderShowsItsOwnTextsOrNone)
{
    // The bad rows come last, in cells that have shown good ones.
    open(new OrderListViewController, "/order/list", R"([
        {"status": 0, "price": 12.50, "useStartTime": "A", "useEndTime": "B", "created": "C"},
        {"status": "2", "price": "300", "useStartTime": "A", "useEndTime": "", "created": "C"},
        {"status": 3, "price": 1234567.89, "useStartTime": "", "useEndTime": "B", "created": "C"},
        {"status": 5, "price": 0, "useStartTime": "", "useEndTime": "", "created": "C"},
        {"status": 9, "price": 1, "created": "C"},
        {"status": 1, "price": null, "useStartTime": null, "created": {}},
        {"status": null, "price": [], "typeName": "副卡"}])");

    EXPECT_THAT(rowTexts({"statusLabel", "priceLabel", "useStartTimeLabel", "minLabel", "useEndTimeLabel"}),
                ElementsAre("待付款|12.5|A|至|B", "已付款|300|A||", "交易失败|1234567.89|B||", "已发货|0|C||",
                            "已过期|1|C||", "||||", "||||"));
    const auto* icon = showRow(6)->findChild<ImageView*>("iconImageView");
    EXPECT_EQ(icon->imageName(), "icon_通用订单");
    EXPECT_FALSE(icon->image().isNull());
}

// The list words status 0 as a success on purpose; only the detail tells that it awaits payment.
TEST_F(ListRowsTest, ATransactionKeepsItsFenAndOnlyItsDetailTellsItAwaitsPayment)
{
    server.hold("/wallet/detail");
    open(new ZQChangeListController, "/wallet/seq", R"([
        {"id": 1024, "type": 3, "status": 0, "totalFee": -1234567.89, "tranNum": 77},
        {"type": 4, "status": 2, "totalFee": "12.5"},
        {"type": 1, "status": 3, "totalFee": -0.0},
        {"type": 6, "status": null, "totalFee": null}])");
    EXPECT_THAT(rowTexts({"title", "statusLabel", "moneyLabel"}),
                ElementsAre("消费|交易成功|-1234567.89", "红包|交易成功|+12.50", "提现|交易失败|0.00", "||"));

    Ui::tap(showRow(0));
    Ui::waitForScreen<ZQChangeDetailController>();
    EXPECT_THAT(Ui::visibleTexts(),
                testing::IsSupersetOf({"消费", "-1234567.89", "待付款", "77", "app端", "商品名"}));
    const Exchange request = server.waitForRequest("/wallet/detail");
    EXPECT_EQ(request.form()["id"], "1024");
    request.succeed(QJsonObject{{"source", 1}, {"orderNum", 5}});
    EXPECT_TRUE(Ui::waitForText("微信端"));
    EXPECT_TRUE(Ui::shows("5"));
}

TEST_F(ListRowsTest, AMemberWithoutOrdersOrTransactionsIsToldSo)
{
    server.succeed("/order/list");
    push(new OrderListViewController);
    EXPECT_TRUE(Ui::waitForText("暂无订单记录"));
    Ui::screenshot("order-list-empty");

    server.succeed("/wallet/seq");
    push(new ZQChangeListController);
    EXPECT_TRUE(Ui::waitForText("暂无交易记录"));
    Ui::screenshot("transactions-empty");
}

TEST(GoodsName, LeavesNoCharacterAloneOnItsLastLine)
{
    constexpr int fiveCharacters = 5 * 18 + 8;
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"山居 套房", "山居 套房"},
        {"山居 湖景套房", "山居\n湖景套房"},
        {"湖景套房两晚", "湖景套房\n两晚"},
        {"湖景套房两😀", "湖景套房\n两😀"},
        {"山居 湖景套房共两晚", "山居 湖景套房共两晚"},
    };
    for (const auto& [name, lines] : cases)
        EXPECT_EQ(OrderStyle::wrapped(name, Fonts::system(18), fiveCharacters), lines);
}

} // namespace
