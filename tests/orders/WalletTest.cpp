#include "foundation/account/UserModel.h"
#include "orders/wallet/WithdrawVc.h"
#include "orders/wallet/ZQTransferViewController.h"
#include "orders/wallet/ZQWalletViewController.h"
#include "platform/net/Http.h"
#include "support/AppTest.h"
#include "support/OrderScreens.h"

namespace {

const QString transferPath = "/wallet/transfer";
const QString prompt = "如需提现，请先绑定微信";

class WalletTest : public ScriptedAppTest {
protected:
    WalletTest()
    {
        signIn();
        Ui::waitForReplies();
        server.hold(transferPath);
    }

    Exchange withdraw(const QString& amount)
    {
        push(new ZQTransferViewController);
        Ui::fill("textField", amount);
        return tapWithdraw();
    }

    Exchange tapWithdraw()
    {
        const int number = int(server.requests(transferPath).size()) + 1;
        doubleTap("withdrawButton");
        return server.waitForRequest(transferPath, number);
    }
};

TEST_F(WalletTest, TheBalanceIsShownAsItCame)
{
    const std::pair<QJsonValue, QString> cases[] = {
        {QJsonObject{{"balance", 1234567.89}}, "1234567.89"},
        {QJsonObject{{"balance", "88.00"}}, "88.00"},
        {QJsonObject{}, "￥0.00"},
        {QJsonObject{{"balance", QJsonValue::Null}}, ""},
        {QJsonValue::Null, ""},
    };
    for (const auto& [data, text] : cases) {
        server.succeed("/wallet/balance", data);
        const auto* wallet = push(new ZQWalletViewController);
        Ui::waitForReplies();
        EXPECT_EQ(textIn(wallet, "moneyLabel"), text);
    }
}

TEST_F(WalletTest, AnEmptyAmountIsNotSent)
{
    push(new ZQTransferViewController);
    Ui::tap("withdrawButton");
    EXPECT_TRUE(Ui::shows("请输入提现信息"));
    EXPECT_TRUE(Ui::find("withdrawButton")->isEnabled());
    Ui::waitForReplies();
    EXPECT_TRUE(server.requests(transferPath).isEmpty());
}

TEST_F(WalletTest, AnAcceptedWithdrawalSaysSoWhateverElseHappens)
{
    Clock::setPaused(true);
    server.hold("/user/info");
    const Exchange request = withdraw("0.010");
    EXPECT_EQ(request.form()["amount"], "0.010");
    request.succeed();
    ASSERT_TRUE(Ui::waitForStatus("提现成功"));
    Clock::advance(400ms);
    EXPECT_TRUE(Ui::shows("提现成功"));
    EXPECT_FALSE(Ui::screen<ZQTransferViewController>());
    EXPECT_FALSE(Ui::shows(prompt));
    EXPECT_EQ(server.requests(transferPath).size(), 1);

    const Exchange leftBehind = withdraw("2");
    Ui::goBack();
    leftBehind.succeed();
    EXPECT_TRUE(Ui::waitForStatus("提现成功"));
}

TEST_F(WalletTest, AMemberWhoIsKnownNotToBeBoundIsAskedToBind)
{
    server.succeed("/user/info", QJsonObject{{"weixinBind", 0}});
    const Exchange request = withdraw("5");
    ASSERT_TRUE(Ui::waitUntil([] { return Http::pendingCount() == 1; }));
    request.succeed();
    ASSERT_TRUE(Ui::waitForText(prompt));
    EXPECT_EQ(StatusOverlay::shared().text(), "提现成功");
    Ui::tapText("取消");
    EXPECT_FALSE(Ui::shows("5"));

    const Exchange leftBehind = withdraw("5");
    Ui::goBack();
    leftBehind.refuse(1032);
    Ui::tapText("确定");
    EXPECT_TRUE(Ui::waitForStatus("暂未安装微信"));
}

TEST_F(WalletTest, ARefusedWithdrawalCanBeSentAgainButNotByADoubleTap)
{
    Clock::setPaused(true);
    server.succeed("/user/info", QJsonObject{{"weixinBind", 0}});
    Exchange request = withdraw("5");
    for (const int code : {1032, 1003}) {
        SCOPED_TRACE(code);
        const QWidget* button = Ui::find("withdrawButton");
        Clock::advance(5s);
        EXPECT_FALSE(button->isEnabled());
        request.refuse(code, "余额不足");
        ASSERT_TRUE(Ui::waitUntil([] { return Http::pendingCount() == 0; }));
        EXPECT_FALSE(button->isEnabled());
        if (code == 1032)
            Ui::tapText("取消");
        Ui::settle();
        Clock::advance(1s);
        ASSERT_TRUE(button->isEnabled());
        server.respond("/user/info", "", 500);
        request = tapWithdraw();
    }

    // What the first attempt learnt of the binding says nothing about this one.
    request.succeed();
    Ui::waitForReplies();
    EXPECT_FALSE(Ui::shows(prompt));
    EXPECT_EQ(server.requests(transferPath).size(), 3);
}

TEST_F(WalletTest, AWithdrawalWhoseOutcomeIsUnknownIsNotOfferedAgain)
{
    Clock::setPaused(true);
    const std::pair<const char*, ScriptedServer::Script> losses[] = {
        {"no reply", [](const Exchange& exchange) { exchange.respondRaw({}); }},
        // The client restarts its idle time-out when it hears that the request went out, which may be later.
        {"time-out",
         [](const Exchange&) {
             EXPECT_TRUE(Ui::waitUntil([] {
                 Clock::advance(31s);
                 return Http::pendingCount() == 0;
             }));
         }},
        {"bad status", [](const Exchange& exchange) { exchange.respond(R"({"success": true})", 502); }},
        {"not JSON", [](const Exchange& exchange) { exchange.respond("not JSON"); }},
        {"not an object", [](const Exchange& exchange) { exchange.respond("[]"); }},
        {"no code", [](const Exchange& exchange) { exchange.respond(R"({"success": false})"); }},
    };
    int sent = 0;
    for (const auto& [loss, answer] : losses) {
        SCOPED_TRACE(loss);
        answer(withdraw("5"));
        ++sent;
        ASSERT_TRUE(Ui::waitUntil([] { return Http::pendingCount() == 0; }));
        Ui::settle();
        Clock::advance(1min);
        EXPECT_FALSE(Ui::find("withdrawButton")->isEnabled());
        Ui::tap("withdrawButton");
        Ui::waitForReplies();
        EXPECT_EQ(server.requests(transferPath).size(), sent);
        Ui::goBack();
    }
}

TEST_F(WalletTest, TheBalanceFollowsAWithdrawalThatEndsAfterItsScreenWasLeft)
{
    const QString balancePath = "/wallet/balance";
    server.hold(balancePath);
    const auto* wallet = push(new ZQWalletViewController);
    server.waitForRequest(balancePath).succeed(QJsonObject{{"balance", "10.00"}});
    const Exchange request = withdraw("4");
    Ui::goBack();
    const Exchange older = server.waitForRequest(balancePath, 2);
    request.succeed();
    server.waitForRequest(balancePath, 3).succeed(QJsonObject{{"balance", "6.00"}});
    ASSERT_TRUE(Ui::waitForText("6.00"));

    older.succeed(QJsonObject{{"balance", "10.00"}});
    Ui::waitForReplies();
    EXPECT_EQ(textIn(wallet, "moneyLabel"), "6.00");
}

TEST_F(WalletTest, TheSimplerScreenSendsTheTypedAmountOfOneYuanOrMoreOnce)
{
    UserModel::shareManager().weixinBind = true;
    push(new WithdrawVc);
    const std::pair<const char*, const char*> refused[] = {
        {"0.99", "最小提现金额为1元"},     {"nan", "最小提现金额为1元"},      {"1.2.3", "最小提现金额为1元"},
        {"1.999", "提现金额最多两位小数"}, {"1.005", "提现金额最多两位小数"},
    };
    for (const auto& [amount, text] : refused) {
        Ui::fill("txtFldAmount", amount);
        Ui::tap("btnWithdrawNow");
        EXPECT_TRUE(Ui::shows(text)) << amount;
        StatusOverlay::dismiss();
    }
    Ui::waitForReplies();
    EXPECT_TRUE(server.requests(transferPath).isEmpty());

    // A refusal gives the button back; a success ends the screen.
    int number = 0;
    for (const char* amount : {"100", "1234567.89"}) {
        Ui::fill("txtFldAmount", amount);
        doubleTap("btnWithdrawNow");
        const Exchange request = server.waitForRequest(transferPath, ++number);
        EXPECT_EQ(request.form()["amount"], amount);
        if (number == 1)
            request.refuse(1003);
        else
            request.succeed();
        Ui::waitForReplies();
    }
    EXPECT_FALSE(Ui::screen<WithdrawVc>());
    EXPECT_EQ(server.requests(transferPath).size(), 2);
}

} // namespace
