#include "foundation/account/UserModel.h"
#include "orders/order/OrderDetailViewController.h"
#include "orders/order/OrderListViewController.h"
#include "orders/wallet/ZQChangeDetailController.h"
#include "orders/wallet/ZQChangeListController.h"
#include "orders/wallet/ZQWalletViewController.h"
#include "platform/hosted/HostedPage.h"
#include "support/AppTest.h"
#include "support/OrderScreens.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace {

class OrderJourneyTest : public AppTest {
protected:
    void openNewestOrder()
    {
        signIn();
        openFromOwnTab<OrderListViewController>("订单管理");
        Ui::screenshot("order-list");
        Ui::tap(showRow(0));
        Ui::waitForScreen<OrderDetailViewController>();
        Ui::waitForReplies();
    }

    static void loadToTheEnd()
    {
        auto* table = Ui::find<TableView>();
        while (table->loadMoreFooter()) {
            table->scrollToBottom();
            Ui::drag({150, 450}, {150, 150});
            Ui::settle();
            Ui::waitForReplies();
        }
    }
};

TEST_F(OrderJourneyTest, AnOrderIsPaidAndItsCashBackIsWithdrawnAfterBindingWeChat)
{
    openNewestOrder();
    Ui::screenshot("order-detail");
    confirmPayment("btnOfSecondChoice", "payment-sheet");
    answerHostedPage("#pay", "cashier");
    ASSERT_TRUE(Ui::waitForStatus("支付成功"));
    EXPECT_EQ(sandbox.table("charges").value(0)["channel"], "alipay");
    EXPECT_THAT(rowTexts({"title", "content"}), testing::IsSupersetOf({"返现|￥184.0可返现", "状态|已付款"}));
    StatusOverlay::dismiss();
    Ui::screenshot("order-cash-back");

    Ui::tap("btnTryPay");
    ASSERT_TRUE(Ui::waitForText("￥184.0已返现"));
    Ui::goBack();
    EXPECT_EQ(textIn(showRow(0), "statusLabel"), "已付款");
    Ui::goBack();
    openFromOwnTab<ZQWalletViewController>("零钱包");
    EXPECT_TRUE(Ui::shows("1222.80"));
    Ui::screenshot("wallet");

    withdraw("200.75");
    ASSERT_TRUE(Ui::waitForText("如需提现，请先绑定微信"));
    Ui::screenshot("withdrawal-prompt");
    Ui::tapText("确定");
    answerHostedPage("#allow", "wechat-authorisation");
    EXPECT_TRUE(UserModel::shareManager().weixinBind);
    ASSERT_TRUE(Ui::waitUntil([] { return Ui::find("withdrawButton")->isEnabled(); }));
    Ui::tap("withdrawButton");
    ASSERT_TRUE(Ui::waitForStatus("提现成功"));
    Ui::waitForScreen<ZQWalletViewController>();
    ASSERT_TRUE(Ui::waitForText("1022.05"));

    Ui::tap("transactionsButton");
    Ui::waitForReplies();
    EXPECT_THAT(rowTexts({"title", "moneyLabel"}).mid(0, 3),
                testing::ElementsAre("提现|-200.75", "返现|+184.00", "消费|-3680.00"));
}

TEST_F(OrderJourneyTest, ACancelledOrFailedPaymentLeavesTheOrderPayable)
{
    openNewestOrder();
    confirmPayment("btnOfFirstChoice");
    answerHostedPage("#cancel");
    EXPECT_TRUE(Ui::waitForStatus("支付取消"));

    confirmPayment("btnOfFirstChoice");
    answerHostedPage("#fail");
    EXPECT_TRUE(Ui::waitForStatus("支付异常，稍后再试"));

    confirmPayment("btnOfFirstChoice");
    Ui::find<HostedPage>();
    Ui::pressKey(Qt::Key_Escape);
    EXPECT_EQ(StatusOverlay::shared().text(), "支付被取消");
    Ui::waitForReplies();
    EXPECT_THAT(rowTexts({"content"}), Contains("待支付"));

    confirmPayment("btnOfFirstChoice");
    answerHostedPage("#pay");
    EXPECT_THAT(rowTexts({"content"}), Contains("已付款"));
    EXPECT_EQ(sandbox.table("charges").value(0)["channel"], "wx");
}

TEST_F(OrderJourneyTest, TheButlersOrderCardIsOpenedAndPaid)
{
    signIn();
    Ui::tap("tab1");
    Ui::settle();
    Ui::fill("txtViewOfMsg", "订单");
    Ui::pressKey(Qt::Key_Return);
    Ui::tapText("望湖别院 庭院套房一晚");
    Ui::waitForScreen<OrderDetailViewController>();
    confirmPayment("btnOfFirstChoice");
    answerHostedPage("#pay");

    EXPECT_THAT(rowTexts({"content"}), testing::IsSupersetOf({"1888.5", "￥94.4可返现", "已付款"}));
}

TEST_F(OrderJourneyTest, EveryOrderIsSeenOnceAndInOrder)
{
    usesWebEngine = false;
    openNewestOrder();
    Ui::goBack();
    Ui::waitForReplies();
    loadToTheEnd();

    QStringList prices;
    for (const QJsonObject& order : sandbox.table("orders"))
        prices << QString::number(order["price"].toDouble(), 'g', 15);
    ASSERT_GT(prices.size(), 20);
    EXPECT_EQ(rowTexts({"priceLabel"}), prices);
    showRow(8);
    Ui::screenshot("order-list-further-down");
}

TEST_F(OrderJourneyTest, EveryTransactionIsSeenOnceAndInOrder)
{
    usesWebEngine = false;
    signIn();
    push(new ZQChangeListController);
    Ui::waitForReplies();
    Ui::screenshot("transactions");
    Ui::tapText("-2860.00");
    Ui::waitForScreen<ZQChangeDetailController>();
    EXPECT_TRUE(Ui::waitForText("上海虹桥至成都天府 公务舱"));
    Ui::screenshot("transaction-detail");
    Ui::goBack();
    Ui::waitForReplies();
    loadToTheEnd();

    QStringList amounts;
    for (const QJsonObject& movement : sandbox.table("transactions"))
        amounts << QString::asprintf("%+.2f", movement["totalFee"].toDouble());
    ASSERT_GT(amounts.size(), 20);
    EXPECT_EQ(rowTexts({"moneyLabel"}), amounts);
}

} // namespace
