#include "foundation/account/UserModel.h"
#include "foundation/widgets/UIColorZQ.h"
#include "platform/core/Plugins.h"
#include "platform/core/Settings.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "shell/web/NewMsgViewController.h"
#include "shell/web/WebViewController.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"
#include "support/WebPages.h"

#include <gmock/gmock.h>

using testing::MatchesRegex;

namespace {

constexpr auto offlineText = "网络连接不可用";

class WebPageTest : public testing::Test {
protected:
    WebPageTest()
    {
        Settings::current().baseURL = own.url();
        UserModel::shareManager().id = "1001";
        UserModel::shareManager().token = "secret a+b%&c=澜";
        Reachability::shared().simulate(Reachability::Status::WiFi);
        Reachability::shared().startMonitoring();
        servePage(own, "/1.0/build/privilege.html", "<title>特权</title>privileges");
        Ui::showScreen(home);
    }

    template <typename Page>
    Page* open(Page* page)
    {
        home->push(page, false);
        Ui::settle();
        return page;
    }

    WebViewController* open(const QString& address)
    {
        return open(new WebViewController(WebViewController::addressFrom(address)));
    }

    void goHome()
    {
        Ui::goBack();
        ASSERT_EQ(PhoneWindow::shared().visibleViewController(), home);
    }

    void expectPrivilegesStillLoad()
    {
        goHome();
        EXPECT_TRUE(waitForPageText(open(new WebViewController)->wvShow(), "privileges"));
    }

    ScriptedServer own;
    ScriptedServer foreign;
    ViewController* home = new ViewController;
};

TEST_F(WebPageTest, LoadsThePrivilegesByASignedPostAndTakesTheirTitle)
{
    StatusOverlay::showSpinner();
    auto* page = open(new WebViewController);
    const Exchange request = own.waitForRequest("/1.0/build/privilege.html");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_THAT(request.body.toStdString(),
                MatchesRegex("nonce=[^&]+&sign=[^&]+&token=secret%20a%2Bb%25%26c=澜&userId=1001&"));
    EXPECT_TRUE(Ui::waitForText("特权"));
    EXPECT_FALSE(StatusOverlay::isShowing());

    servePage(own, "/success.html", "untitled");
    page->url = WebViewController::programmePage("success.html");
    StatusOverlay::showSpinner();
    page->startLoad();
    ASSERT_TRUE(Ui::waitUntil([] { return !StatusOverlay::isShowing(); }));
    Ui::settle();
    EXPECT_EQ(pageText(page->wvShow()), "untitled");
    EXPECT_EQ(page->title(), "特权");
    EXPECT_EQ(page->findChildren<WebView*>().size(), 1);
}

TEST_F(WebPageTest, TheSessionGoesOnlyToTheProgrammesOrigins)
{
    servePage(foreign, "/page", "abroad");
    servePage(own, "/linking", QString("<a href='%1/page'>link</a>").arg(foreign.url()));
    redirect(own, "/moved", foreign.url() + "/page");
    for (const QString& address : {foreign.url() + "/page", own.url() + "/moved", own.url() + "/linking"}) {
        WebView* view = open(address)->wvShow();
        if (address.endsWith("linking"))
            clickElement(view, "a");
        ASSERT_TRUE(waitForPageText(view, "abroad")) << address.toStdString();
        goHome();
    }
    ASSERT_GE(foreign.requests("/page").size(), 3);
    for (const Exchange& request : foreign.requests())
        EXPECT_EQ(request.method + request.query + request.body, "GET");

    Settings::current().trustedWebOrigins = {foreign.url()};
    open(foreign.url() + "/trusted");
    EXPECT_EQ(foreign.waitForRequest("/trusted").form()["userId"], "1001");
}

TEST_F(WebPageTest, OfflineItShowsTheErrorPageWhoseLinkTriesAgain)
{
    Reachability::shared().simulate(Reachability::Status::Unknown);
    WebView* view = open(new WebViewController)->wvShow();
    ASSERT_TRUE(waitForPageText(view, offlineText));

    Reachability::shared().simulate(Reachability::Status::NotReachable);
    evaluateInPage(view, "window.firstErrorPage = true");
    clickElement(view, "#retry");
    ASSERT_TRUE(waitInPage(view, "!window.firstErrorPage && !!document.getElementById('retry')"));
    EXPECT_TRUE(own.requests().isEmpty());

    Reachability::shared().simulate(Reachability::Status::Cellular);
    clickElement(view, "#retry");
    ASSERT_TRUE(waitForPageText(view, "privileges"));
    EXPECT_EQ(own.requests("privilege.html").value(0).form()["userId"], "1001");
}

TEST_F(WebPageTest, AnAddressThatIsNoWebAddressLoadsNothing)
{
    for (const QString address :
         {"http://[no address", "just words", "file:///etc/passwd", "javascript:alert(1)"}) {
        open(address);
        goHome();
        auto* message = new NewMsgViewController;
        message->opId = address;
        open(message)->pop(false);
    }
    Ui::settle();
    EXPECT_FALSE(Plugins::isLoaded("web"));
    EXPECT_TRUE(own.requests().isEmpty());
}

TEST_F(WebPageTest, APageThatNeverAnswersShowsTheBarsColourAndCanBeLeft)
{
    own.hold("/silent");
    WebView* view = open(own.url() + "/silent")->wvShow();
    own.waitForRequest("/silent");
    EXPECT_TRUE(waitUntilFilledWith(view, UIColorZQ::ColorNav()));
    expectPrivilegesStillLoad();
}

TEST_F(WebPageTest, APageThatFailedCanBeLoadedAgain)
{
    const QString path = "/1.0/build/privilege.html";
    own.on(path, [](const Exchange& request) { request.respondRaw(""); });
    auto* page = open(new WebViewController);
    Ui::find("webRetry");
    Ui::screenshot("web-page-failed");

    own.on(path, [](const Exchange& request) { request.respond("<h1>Bad Gateway</h1>", 502, "text/html"); });
    Ui::tap("webRetry");
    ASSERT_TRUE(waitForPageText(page->wvShow(), "Bad Gateway"));

    servePage(own, path, "privileges");
    Ui::tap("webRetry");
    ASSERT_TRUE(waitForPageText(page->wvShow(), "privileges"));
    EXPECT_EQ(own.requests(path).last().form()["userId"], "1001");
    EXPECT_FALSE(Ui::shows("重新加载"));
}

TEST_F(WebPageTest, ACrashedRendererTakesOnlyItsPage)
{
    WebView* view = open(new WebViewController)->wvShow();
    ASSERT_TRUE(waitForPageText(view, "privileges"));
    ASSERT_GT(killRenderers(), 0);

    EXPECT_FALSE(Ui::find<QLabel>("webMessage")->text().isEmpty());
    expectPrivilegesStillLoad();
}

TEST_F(WebPageTest, APushedMessagesPageSendsNothingOfTheSession)
{
    const auto presentMessage = [this](const QString& path, const std::optional<QString>& opParam) {
        auto* message = new NewMsgViewController;
        message->opTitle = "新消息";
        message->opId = own.url() + path;
        message->opParam = opParam;
        home->present(new NavigationController(message));
        EXPECT_TRUE(Ui::waitForText("新消息"));
    };
    presentMessage("/unwanted", "{}");
    Ui::tap("goBackButton");
    Ui::settle();
    EXPECT_EQ(home->presentedViewController(), nullptr);

    presentMessage("/news", std::nullopt);
    const Exchange request = own.waitForRequest("/news");
    EXPECT_EQ(request.method + request.query + request.body, "GET");
    EXPECT_TRUE(own.requests("/unwanted").isEmpty());
}

} // namespace
