#include "foundation/api/ZQConfig.h"
#include "orders/order/OrderDetailViewController.h"
#include "orders/order/OrderListViewController.h"
#include "orders/payment/PingPPPay.h"
#include "orders/payment/QMRVcOfPay.h"
#include "platform/core/NotificationCenter.h"
#include "platform/hosted/HostedPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pasteboard.h"
#include "shell/AppDelegate.h"
#include "support/AppTest.h"
#include "support/OrderScreens.h"

#include <QJsonArray>

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr qint64 orderId = 9'007'199'254'740'993; // No double holds it.
const QString detailPath = "/order/detail";
const QString chargePath = "/order/create/charge";
const QString failureText = "支付异常，稍后再试";

QJsonObject order(const QJsonObject& changes = {})
{
    QJsonObject result{{"id", orderId},     {"num", "N1"},      {"typeName", "酒店"}, {"goodsName", "套房"},
                       {"price", 88},       {"status", 0},      {"payType", 1},       {"phone", "138"},
                       {"created", "今天"}, {"cashback", true}, {"cashbackPrice", 5}, {"cashbackStatus", 0}};
    for (const QString& key : changes.keys())
        result[key] = changes[key];
    return result;
}

class OrderDetailTest : public ScriptedAppTest {
protected:
    OrderDetailTest()
    {
        signIn();
        server.succeed(chargePath, charge("ch1"));
    }

    QJsonObject charge(const QString& id) const
    {
        return {{"id", id}, {"cashierURL", server.url() + "/cashier"}};
    }

    void open(const QJsonObject& changes = {})
    {
        server.succeed(detailPath, order(changes));
        auto* detail = new OrderDetailViewController;
        detail->getOrderDetail(orderId);
        push(detail);
        Ui::waitForReplies();
    }

    static void refresh() { NotificationCenter::post(NotificationApplicationWillEnterForeground); }

    static void confirmPayment()
    {
        Ui::tap("btnTryPay");
        Ui::tap("buttonToPay");
    }

    static bool returnFromCashier(const QString& chargeId, const QString& result)
    {
        return Application::shared().receiveURL(
            QUrl("lanxingjince://safepay?charge=" + chargeId + "&result=" + result));
    }

    static QString offer()
    {
        return isOnScreen("btnTryPay") ? Ui::find<Button>("btnTryPay")->text() : QString();
    }
};

TEST_F(OrderDetailTest, TheRowsAndTheButtonFollowTheOrder)
{
    open();
    EXPECT_THAT(rowTexts({"title", "content"}), ElementsAre("编号|N1", "类型|酒店", "商品|套房", "金额|88.0",
                                                            "状态|待支付", "手机|138", "时间|今天"));
    Ui::tap(showRow(0));
    EXPECT_EQ(Pasteboard::text(), "N1");
    EXPECT_EQ(Ui::find<TableView>()->rectForRow({0, 2}).height(), 60);

    const struct {
        QJsonObject changes;
        QString priceToStatus;
        QString offer;
    } cases[] = {
        {{{"cashbackStatus", 1}, {"price", "12.50"}}, "12.5,待支付", "立即支付"},
        {{{"status", 2}, {"cashbackStatus", 1}}, "88.0,￥5.0可返现,已付款", "返现"},
        {{{"status", 2}}, "88.0,￥5.0处理中,已付款", ""},
        {{{"status", 2}, {"cashbackStatus", 7}}, "88.0,,已付款", ""},
        {{{"status", 2}, {"cashbackStatus", 1}, {"cashback", false}}, "88.0,已付款", ""},
        {{{"payType", -1}}, "88.0,到付", ""},
        {{{"status", 4}, {"cashbackStatus", 1}, {"price", 1234567.89}}, "1234567.89,已退款", ""},
        {{{"status", 1}}, "88.0,", ""},
        {{{"status", QJsonValue::Null}}, "88.0,", ""},
        {{{"price", "free"}}, ",待支付", ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.priceToStatus.toStdString());
        server.succeed(detailPath, order(entry.changes));
        refresh();
        Ui::waitForReplies();
        const QStringList contents = rowTexts({"content"});
        EXPECT_EQ(contents.sliced(3, contents.size() - 5).join(','), entry.priceToStatus);
        EXPECT_EQ(offer(), entry.offer);
        EXPECT_EQ(isOnScreen("ruleCashBack"), entry.offer == "返现");
    }
}

TEST_F(OrderDetailTest, APullAfterAFailedLoadAsksForTheSameOrderAndAlwaysEnds)
{
    server.refuse(detailPath, 500);
    push(new OrderDetailViewController)->getOrderDetail(orderId);
    Ui::waitForReplies();
    EXPECT_EQ(offer(), "");

    server.respond(detailPath, "[]");
    Ui::drag({150, 160}, {150, 460});
    EXPECT_EQ(server.waitForRequest(detailPath, 2).form()["id"], "9007199254740993");
    EXPECT_TRUE(Ui::waitUntil([] { return !Ui::find<TableView>()->refreshHeader()->isRefreshing(); }));
}

TEST_F(OrderDetailTest, ADoubleTapSendsOneChargeEvenWhenCashBackIsMarkedClaimable)
{
    open({{"cashbackStatus", 1}});
    doubleTap("btnTryPay");
    Ui::settle();
    EXPECT_THAT(Ui::visibleTexts(), testing::IsSupersetOf({"88.0元", "确认支付88.00元", "支付宝支付"}));
    EXPECT_FALSE(Ui::shows("微信支付"));
    doubleTap("buttonToPay");
    Ui::waitForReplies();

    ASSERT_EQ(server.requests(chargePath).size(), 1);
    EXPECT_EQ(server.waitForRequest(chargePath).form()["orderId"], "9007199254740993");
    EXPECT_EQ(server.waitForRequest(chargePath).form()["channel"], "alipay");
    EXPECT_TRUE(server.requests("/order/cashback").isEmpty());
}

TEST_F(OrderDetailTest, ClosingTheSheetPaysNothing)
{
    open();
    const std::function<void()> ways[] = {[] { Ui::tap("buttonToDismiss"); },
                                          [] {
                                              Ui::tapAt({150, 100});
                                          },
                                          Ui::goBack};
    for (const auto& close : ways) {
        Ui::tap("btnTryPay");
        Ui::settle();
        const QPointer<QMRVcOfPay> sheet = Ui::find<QMRVcOfPay>();
        close();
        Ui::waitForReplies();
        EXPECT_FALSE(sheet);
    }
    EXPECT_TRUE(server.requests(chargePath).isEmpty());
}

TEST_F(OrderDetailTest, AnOrderWithoutAPriceIsNotOfferedForNothing)
{
    server.succeed(detailPath, QJsonObject{{"status", 0}});
    push(new OrderDetailViewController)->getOrderDetail(orderId);
    Ui::waitForReplies();
    EXPECT_THAT(rowTexts({"title", "content"}), Contains("金额|"));
    EXPECT_EQ(offer(), "");
}

TEST_F(OrderDetailTest, TheSheetClosesWhenItsAmountIsNoLongerOwed)
{
    open();
    const auto staysOpenAfter = [this](const QJsonObject& changes) {
        if (!isOnScreen("buttonToPay"))
            Ui::tap("btnTryPay");
        server.succeed(detailPath, order(changes));
        refresh();
        Ui::waitForReplies();
        return isOnScreen("buttonToPay");
    };
    EXPECT_TRUE(staysOpenAfter({{"phone", "139"}}));
    EXPECT_FALSE(staysOpenAfter({{"price", 99}}));
    EXPECT_FALSE(staysOpenAfter({{"price", 99}, {"status", 2}}));
}

TEST_F(OrderDetailTest, TheListShowsAPaymentThatOutlivedTheDetail)
{
    server.succeed("/order/list", QJsonObject{{"list", QJsonArray{order()}}});
    push(new OrderListViewController);
    open({{"price", 99}});
    server.hold(chargePath);
    confirmPayment();
    Ui::goBack();
    server.waitForRequest(chargePath).succeed(charge("ch1"));
    Ui::find<HostedPage>();
    ASSERT_TRUE(returnFromCashier("ch1", "success"));

    Ui::waitForScreen<OrderListViewController>();
    EXPECT_THAT(rowTexts({"statusLabel", "priceLabel"}), ElementsAre("已付款|99"));
}

TEST_F(OrderDetailTest, ACashBackIsClaimedOnceAndAnOlderReplyDoesNotOfferItAgain)
{
    const QJsonObject claimable{{"status", 2}, {"cashbackStatus", 1}};
    open(claimable);
    server.hold(detailPath);
    server.hold("/order/cashback");
    refresh();
    doubleTap("btnTryPay");
    server.waitForRequest("/order/cashback").succeed();
    ASSERT_TRUE(Ui::waitForText("￥5.0已返现"));
    server.waitForRequest(detailPath, 2).succeed(order(claimable));
    Ui::waitForReplies();

    EXPECT_EQ(offer(), "");
    EXPECT_EQ(server.requests("/order/cashback").size(), 1);
}

TEST_F(OrderDetailTest, OnlyTheChargeUnderWayMarksItPaidAndOnlyANewerReplyOverrulesThat)
{
    open();
    EXPECT_FALSE(returnFromCashier("", "success"));
    confirmPayment();
    Ui::find<HostedPage>();
    server.hold(detailPath);
    refresh();
    const Exchange older = server.waitForRequest(detailPath, 2);
    EXPECT_FALSE(returnFromCashier("another", "success"));
    EXPECT_EQ(offer(), "立即支付");

    EXPECT_TRUE(returnFromCashier("ch1", "success"));
    EXPECT_FALSE(returnFromCashier("ch1", "cancel"));
    older.succeed(order());
    server.waitForRequest(detailPath, 3).refuse(500);
    Ui::waitForReplies();
    EXPECT_THAT(rowTexts({"content"}), Contains("已支付"));
    EXPECT_EQ(offer(), "");

    refresh();
    server.waitForRequest(detailPath, 4).succeed(order({{"status", 4}}));
    EXPECT_TRUE(Ui::waitForText("已退款"));
}

TEST_F(OrderDetailTest, ALateChargeOfAnotherOrderOpensNoCashier)
{
    server.hold(chargePath);
    PingPPPay::payOrder("7", QXPaymentChannel::Alipay, {}, {}, {}, {}, {});
    const Exchange earlier = server.waitForRequest(chargePath);
    server.succeed(detailPath, order());
    push(new OrderDetailViewController)->getOrderDetail(orderId);
    confirmPayment();
    server.waitForRequest(chargePath, 2).succeed(charge("ch2"));
    Ui::find<HostedPage>();
    earlier.succeed(charge("ch1"));
    Ui::waitForReplies();

    EXPECT_FALSE(returnFromCashier("ch1", "success"));
    EXPECT_TRUE(returnFromCashier("ch2", "success"));
}

TEST_F(OrderDetailTest, AChargeThatCannotBePaidSaysWhyAndLeavesTheOrderPayable)
{
    open();
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"success": true})", failureText},
        {R"({"success": true, "data": {"id": "ch1", "cashierURL": "file:///etc/passwd"}})", failureText},
        {R"({"success": false, "code": "1003", "msg": "库存不足"})", "库存不足"},
        {"[]", ""},
    };
    Clock::setPaused(true);
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(reply.toStdString());
        server.respond(chargePath, reply);
        confirmPayment();
        Ui::waitForReplies();
        EXPECT_EQ(StatusOverlay::isShowing() ? StatusOverlay::shared().text() : "none",
                  text.isEmpty() ? "none" : text);
        EXPECT_TRUE(Application::shared().isActive());
        EXPECT_EQ(offer(), "立即支付");
    }
}

TEST_F(OrderDetailTest, ASignOutAtTheCashierEndsThePayment)
{
    open();
    confirmPayment();
    const QPointer<HostedPage> cashier = Ui::find<HostedPage>();
    server.refuse(detailPath, 1013);
    refresh();

    ASSERT_TRUE(Ui::waitUntil([&] { return !cashier && Application::shared().isActive(); }));
    EXPECT_FALSE(returnFromCashier("ch1", "success"));
}

TEST_F(OrderDetailTest, AChargeThatComesAfterASignOutOpensNoCashier)
{
    open();
    server.hold(chargePath);
    confirmPayment();
    const Exchange request = server.waitForRequest(chargePath);
    AppDelegate::shared()->loginOutUnexpected({});
    request.succeed(charge("ch1"));
    Ui::waitForReplies();

    EXPECT_FALSE(returnFromCashier("ch1", "success"));
}

TEST_F(OrderDetailTest, ACardChargeCarriesThePagesFieldsAndNoSession)
{
    const QString path = "/1.1/card/create/charge";
    server.refuse(path, 1003);
    PingPPPay::payCard("[1]", QXPaymentChannel::WX, {}, {}, {}, {}, {});
    EXPECT_EQ(StatusOverlay::shared().text(), failureText);
    PingPPPay::payCard(R"({"total": 12800.5, "name": "林", "channel": "own"})", QXPaymentChannel::WX, {}, {},
                       {}, {}, {});

    const auto form = server.waitForRequest(path).form();
    EXPECT_THAT(form.keys(), ElementsAre("channel", "deviceId", "name", "nonce", "sign", "total"));
    EXPECT_EQ(form["channel"], "wx");
    EXPECT_EQ(form["total"], "12800.5");
}

} // namespace
