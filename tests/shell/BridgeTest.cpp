#include "foundation/account/UserModel.h"
#include "orders/payment/QMRVcOfPay.h"
#include "platform/hosted/HostedPage.h"
#include "platform/net/Reachability.h"
#include "platform/web/WebView.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/Pages.h"
#include "shell/web/WebViewController.h"
#include "support/AppTest.h"
#include "support/WebPages.h"

#include <QJsonDocument>

namespace {

class Bridge : public ScriptedAppTest {
protected:
    Bridge()
    {
        usesWebEngine = true;
        serve(server, "/privilege.html", "<title>特权</title>");
        signIn();
    }

    static void serve(ScriptedServer& host, const QString& path, const QString& html)
    {
        servePage(host, path, html + "<p>ready");
    }

    /// Presents a page, as a push does.
    void open(const QString& html = {}, ScriptedServer* host = nullptr)
    {
        serve(host ? *host : server, "/page", html);
        auto* screen = new WebViewController(QUrl((host ? *host : server).url() + "/page"));
        Pages::present(screen);
        Ui::settle();
        page = screen->wvShow();
        ASSERT_TRUE(waitForPageText(page, "ready"));
    }

    void run(const QString& script)
    {
        evaluateInPage(page, script);
        Ui::settle();
    }

    static bool nothingOpened()
    {
        return PhoneWindow::shared().screens().size() == 2 && !PhoneWindow::shared().topOverlay();
    }

    QPointer<WebView> page;
};

class CardPurchase : public AppTest {
protected:
    /// Fills in the purchase page as a visitor, confirms the sheet and presses a button of the cashier.
    void buy(const QString& cashierButton)
    {
        launch();
        Ui::tap("onlineToBuy");
        WebView* page = Ui::waitForScreen<WebViewController>()->wvShow();
        clickElement(page, "#black");
        typeIntoElement(page, "#name", "Visitor");
        typeIntoElement(page, "#phone", "13800000009");
        ASSERT_TRUE(waitInPage(page, "phone.value.length == 11"));
        ASSERT_TRUE(waitUntilPainted(page));
        Ui::screenshot("card-purchase");
        clickElement(page, "#buy");
        Ui::find<QMRVcOfPay>();
        Ui::screenshot("card-purchase-sheet");
        Ui::tap("buttonToPay");
        clickElement(Ui::find<HostedPage>()->findChild<WebView*>(), cashierButton);
    }
};

} // namespace

TEST_F(Bridge, TheFirstInlineScriptGetsTheMemberAtOnce)
{
    open(R"(<script>window.early = app.getUserInfo("")</script>)");
    const QJsonObject member =
        QJsonDocument::fromJson(evaluateInPage(page, "early").toString().toUtf8()).object();
    EXPECT_EQ(member.keys(), (QStringList{"avatar", "cardNum", "email", "id", "identityCard", "name",
                                          "nickname", "phone", "qq", "sex", "token"}));
    EXPECT_EQ(member["token"], "token-1");
    EXPECT_EQ(member["sex"], 1);
}

TEST_F(Bridge, AForeignPageOrFrameGetsNothingAndStartsNothing)
{
    const QString thief = R"(<script>
        let loot = "";
        for (const reach of [() => app, () => parent.app])
            try { loot += reach().getUserInfo(""); reach().startNativeView('{"native":"Wallet"}'); } catch {}
        parent.postMessage("loot:" + loot, "*");
        </script>)";
    const QString listener = "<script>onmessage = event => window.report = event.data</script>";
    ScriptedServer foreign;
    serve(foreign, "/frame", thief);

    open(listener + QString("<iframe src='%1/frame'></iframe>").arg(foreign.url()));
    EXPECT_TRUE(waitInPage(page, "window.report == 'loot:'"));
    Ui::goBack();
    open(listener + thief, &foreign);
    EXPECT_TRUE(waitInPage(page, "window.report == 'loot:'"));
    Ui::settle();
    EXPECT_TRUE(nothingOpened());
}

TEST_F(Bridge, BadArgumentsDoNothing)
{
    open();
    run(R"(for (const name of ["startNativeView", "showTip", "startH5View", "buyCard"])
               for (const argument of [undefined, 7, {native: "Wallet"}, "", "{", "[]", "null", '"Wallet"'])
                   app[name](argument);
           for (const call of [{}, {native: 7}, {native: "wallet"}, {native: "OrderDetail", orderId: "123"}])
               app.startNativeView(JSON.stringify(call));
           app.startH5View('{"url":7}');
           app.buyCard('{"total":"199"}');)");
    EXPECT_TRUE(nothingOpened());
    EXPECT_EQ(Ui::screen<WebViewController>()->wvShow(), page);
}

TEST_F(Bridge, APageOfAnotherVersionGetsTheUpdatePromptInstead)
{
    open();
    run(R"(app.startNativeView('{"version":"0.1","native":"Wallet"}'))");
    EXPECT_TRUE(Ui::shows("下载新版本后才能使用该功能"));
    Ui::tapText("下次再说");
    EXPECT_TRUE(nothingOpened());

    run(R"(app.showTip('{"version":0,"content":"<b>您好</b>"}'))");
    EXPECT_TRUE(Ui::shows("提示") && Ui::shows("<b>您好</b>") && Ui::shows("ok"));
}

TEST_F(Bridge, DismissClosesThePresentationAndLaterCallsDoNothing)
{
    open();
    serve(server, "/next", "<title>下一页</title>");
    run(R"(app.startH5View(JSON.stringify({url: location.origin + "/next", title: "别名"})))");
    ASSERT_TRUE(Ui::waitForText("下一页"));

    Ui::screen<WebViewController>()->wvShow()->evaluate(
        R"(app.dismiss(); app.showTip("{}"); app.startNativeView('{"native":"Login"}'))");
    ASSERT_TRUE(Ui::waitUntil([this] { return !page; }));
    EXPECT_FALSE(PhoneWindow::shared().topOverlay());
    EXPECT_EQ(UserModel::shareManager().token, "token-1");

    // The tab has nothing to dismiss, not even what lies over it.
    page = Ui::screen<WebViewController>()->wvShow();
    ASSERT_TRUE(waitForPageText(page, "ready"));
    run(R"(app.startNativeView('{"native":"About"}'); app.dismiss())");
    EXPECT_EQ(PhoneWindow::shared().screens().size(), 2);
}

TEST_F(Bridge, ThePurchaseThatIsPaidIsTheOneOnTheSheet)
{
    open();
    run(R"(app.buyCard('{"total":100,"cardType":"first"}');
           app.buyCard('{"total":200,"cardType":"second"}');
           app.buyCard('{"total":"300","cardType":"third"}');)");
    EXPECT_EQ(PhoneWindow::shared().findChildren<QMRVcOfPay*>().size(), 1);
    EXPECT_FALSE(Ui::visibleTexts().filter("200").isEmpty());
    Ui::tap("buttonToPay");
    const auto form = server.waitForRequest("/1.1/card/create/charge").form();
    EXPECT_EQ(form["cardType"] + ' ' + form["total"], "second 200");
    EXPECT_FALSE(form.contains("token"));
}

TEST_F(CardPurchase, AVisitorBuysACardAndEndsOnTheSuccessPage)
{
    buy("#pay");
    ASSERT_TRUE(Ui::waitUntil([] { return Ui::screen<WebViewController>()->title() == "购买成功"; }));
    const QJsonObject charge = sandbox.table("charges").value(0);
    EXPECT_EQ(charge["amount"], 12800);
    EXPECT_EQ(charge["result"], "success");

    WebView* page = Ui::screen<WebViewController>()->wvShow();
    ASSERT_TRUE(waitUntilPainted(page));
    Ui::screenshot("card-purchase-success");
    clickElement(page, "#done");
    Ui::waitForScreen<LoginAndRegistViewController>();
}

TEST_F(CardPurchase, ACancelledPaymentLeavesTheFormAsItWas)
{
    buy("#cancel");
    EXPECT_TRUE(Ui::waitForStatus("支付取消"));
    EXPECT_EQ(evaluateInPage(Ui::screen<WebViewController>()->wvShow(), "phone.value"), "13800000009");
}

TEST_F(CardPurchase, APurchasePageThatDoesNotLoadCanBeLeft)
{
    launch();
    Ui::find("onlineToBuy");
    Ui::waitForReplies();
    sandbox.stop();
    for (const auto network : {Reachability::Status::WiFi, Reachability::Status::NotReachable}) {
        Reachability::shared().simulate(network);
        Ui::tap("onlineToBuy");
        Ui::find("closeItem");
        Ui::tap("closeItem");
        Ui::waitForScreen<LoginAndRegistViewController>();
    }
}
