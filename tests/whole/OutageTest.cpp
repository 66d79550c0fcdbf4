#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "platform/chat/Contents.h"
#include "platform/chat/MessagingClient.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/Http.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextView.h"
#include "platform/xmpp/XmppStream.h"
#include "shell/AppDelegate.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/MainTabBarController.h"
#include "support/ChatTest.h"

#include <QUrl>

namespace {

/// The application against the sandbox, whose API and chat server it reaches through lines that can go down.
class Outage : public ChatTest {
protected:
    Outage()
    {
        Settings::current().baseURL = "https://" + api.address();
        Settings::current().chatServer = chat.address();
    }

    /// As a sign-in of an earlier start has left it.
    void storeSession()
    {
        const auto session = sandbox.signIn(DemoCards::complete);
        UserDefaults::load(DefaultsKey::secrets(), {});
        UserDefaults::setValue(DefaultsKey::signToken, session["token"]);
        UserDefaults::setValue(DefaultsKey::userId, session["userId"]);
    }

    static bool showsTheTabs()
    {
        const NavigationController* tabs = AppDelegate::shared()->mainTabBarVC();
        return tabs && PhoneWindow::shared().rootViewController() == tabs && Ui::find<MainTabBarController>();
    }

    /// After a start that reached no server: the tabs show, also after a return to the foreground, and the
    /// stored token is kept.
    static void expectTheTabsAndTheToken(const QString& token)
    {
        EXPECT_TRUE(Ui::waitForStatus("网络异常"));
        Ui::waitForReplies();
        Ui::returnToForeground();
        Ui::waitForReplies();
        EXPECT_TRUE(showsTheTabs());
        EXPECT_EQ(lastSignToken(), token);
    }

    /// Whether a chat connection is under way, which takes real time while the clock stands still.
    static bool isConnecting() { return !qApp->findChildren<XmppStream*>().isEmpty(); }

    /// Whether the server still holds the session of the token.
    bool keepsTheSession(const QString& token) const
    {
        return sandbox.post("/1.0/user/info", {{"userId", DemoCards::complete.id}, {"token", token}})["code"]
               == "0";
    }

    /// Has the butler say the text, and moves the paused clock on a second at a time until it is stored.
    /// Returns the clock's time that passed meanwhile.
    Clock::Duration timeUntilTheButlerIsHeard(const QString& text)
    {
        staff.say(text);
        const auto isHeard = [&] {
            const auto latest = MessagingClient::shared().latestMessages("b1", 1);
            const auto* content = latest.isEmpty() ? nullptr : latest[0].contentAs<TextContent>();
            return content && content->text == text;
        };
        Clock::Duration passed{};
        EXPECT_TRUE(Ui::waitUntil([&] {
            if (!isHeard() && !isConnecting() && passed < 5min) {
                Clock::advance(1s);
                passed += 1s;
            }
            return isHeard() || passed >= 5min;
        }));
        return passed;
    }

    Relay api{QUrl(sandbox.settings().baseURL).authority()};
    Relay chat{sandbox.settings().chatServer};
};

/// What anyone on the path to the chat server can say before the server has proved its certificate.
const QByteArray forgedSignInElsewhere =
    "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
    "xmlns:stream='http://etherx.jabber.org/streams' version='1.0'><stream:error><conflict "
    "xmlns='urn:ietf:params:xml:ns:xmpp-streams'/></stream:error></stream:stream>";

TEST_F(Outage, NeverSendsTheMemberToTheSignInScreenAndTheStoredTokenSignsInOnceTheServersAreBack)
{
    storeSession();
    const QString token = lastSignToken();
    api.setDown(true);
    chat.setDown(true);
    launch();
    expectTheTabsAndTheToken(token);

    Ui::tap("tab1");
    pullHistory();
    sendText("有人吗");
    EXPECT_TRUE(Ui::waitForStatus("网络异常"));
    Ui::waitForReplies();
    EXPECT_EQ(Ui::find<TextView>("txtViewOfMsg")->text(), "有人吗")
        << "What could not be sent stays in the box";
    closeChat();
    EXPECT_TRUE(showsTheTabs()) << "Nor does what the chat cannot do without its session";

    api.setDown(false);
    Ui::returnToForeground();
    ASSERT_TRUE(
        Ui::waitUntil([] { return UserModel::shareManager().cardNum == DemoCards::complete.number; }));
    const int tried = chat.connectionsTried();
    ASSERT_TRUE(Ui::waitUntil([&] { return chat.connectionsTried() > tried + 2; }));
    EXPECT_TRUE(showsTheTabs()) << "A chat server out of reach signs nobody out";
    EXPECT_EQ(UserModel::shareManager().idMine, "");

    chat.setDown(false);
    Ui::reportNetworkReturned();
    ASSERT_TRUE(Ui::waitUntil([] { return !UserModel::shareManager().idMine.isEmpty(); }));
    openChat();
    sendText("网好了");
    EXPECT_EQ(waitForStaff(1)[0].content["text"], "网好了");
    staff.say("欢迎回来");
    expectTranscript({">网好了", "欢迎回来"});
    EXPECT_EQ(lastSignToken(), token);
}

TEST_F(Outage, AStartThroughAMaintenanceWindowSignsInByItselfOnceTheServersAreBack)
{
    storeSession();
    api.setDown(true);
    chat.setDown(true);
    Clock::setPaused(true);
    const Clock::Duration started = Clock::elapsed();
    launch();

    // Nothing is done in the application. The clock stands still while a request is under way, as it takes
    // only real time.
    const auto signedIn = [] { return UserModel::shareManager().cardNum == DemoCards::complete.number; };
    while (!signedIn() && Clock::elapsed() - started <= 90s) {
        ASSERT_TRUE(Ui::waitUntil([] { return Http::pendingCount() == 0; }));
        if (Clock::elapsed() - started >= 10s) {
            api.setDown(false);
            chat.setDown(false);
        }
        Clock::advance(250ms);
    }
    ASSERT_TRUE(signedIn()) << "No sign-in within 90 s of the start";
    EXPECT_TRUE(showsTheTabs());

    Clock::setPaused(false);
    ASSERT_TRUE(Ui::waitUntil([] { return !UserModel::shareManager().idMine.isEmpty(); }));
    staff.say("维护结束了，欢迎回来");
    const TabBar* tabs = AppDelegate::shared()->mainTabBar()->tabBar();
    ASSERT_TRUE(Ui::waitUntil([&] { return tabs->badgeValue(1) == "1"; }));
    openChat();
    expectTranscript({"维护结束了，欢迎回来"});
}

TEST_F(Outage, BehindANetworksLoginPageTheStoredTokenWaitsForTheRealServers)
{
    storeSession();
    const QString token = lastSignToken();
    ScriptedServer portal;
    portal.on("", [](const Exchange& exchange) {
        exchange.respond("<html><body>欢迎使用酒店无线网络，请先同意上网条款</body></html>", 200,
                         "text/html");
    });
    Settings::current().baseURL = portal.url();
    chat.setDown(true);
    launch();
    portal.waitForRequest("/user/token/login");
    expectTheTabsAndTheToken(token);

    // The member accepts the network's terms.
    Settings::current().baseURL = "https://" + api.address();
    chat.setDown(false);
    Ui::reportNetworkReturned();
    ASSERT_TRUE(
        Ui::waitUntil([] { return UserModel::shareManager().cardNum == DemoCards::complete.number; }));
    ASSERT_TRUE(Ui::waitUntil([] { return !UserModel::shareManager().idMine.isEmpty(); }));
    EXPECT_TRUE(showsTheTabs());
    EXPECT_EQ(lastSignToken(), token);
}

TEST_F(Outage, ASignInElsewhereForgedBeforeTlsSignsNobodyOutOnTheFirstConnectionNorOnALaterOne)
{
    storeSession();
    const QString token = lastSignToken();
    chat.impersonateServer(forgedSignInElsewhere, 2);
    launch();
    ASSERT_TRUE(Ui::waitUntil([&] { return chat.impersonationsLeft() == 0; }));
    Clock::setPaused(true);
    EXPECT_LE(timeUntilTheButlerIsHeard("第一次连上"), 100s);
    EXPECT_FALSE(UserModel::shareManager().idMine.isEmpty());

    chat.impersonateServer(forgedSignInElsewhere, 2);
    chat.cut();
    ASSERT_TRUE(Ui::waitUntil([&] {
        if (!isConnecting())
            Clock::advance(100ms);
        return chat.impersonationsLeft() == 0;
    }));
    EXPECT_LE(timeUntilTheButlerIsHeard("又连上了"), 100s);
    EXPECT_TRUE(showsTheTabs());
    EXPECT_EQ(lastSignToken(), token);
    EXPECT_TRUE(keepsTheSession(token)) << "The session was ended at the server";
}

TEST_F(Outage, AServerThatRefusesTheStoredTokenSignsTheMemberOut)
{
    storeSession();
    sandbox.post("/1.0/user/logout", {{"userId", DemoCards::complete.id}, {"token", lastSignToken()}});
    launch();
    Ui::waitForScreen<LoginAndRegistViewController>();
    EXPECT_EQ(lastSignToken(), "");
}

TEST_F(Outage, AChatServerThatRefusesTheTokenSignsTheMemberOut)
{
    signIn();
    sandbox.signIn(DemoCards::complete); // Another device's sign-in ends this session.
    chat.cut();
    Ui::waitForScreen<LoginAndRegistViewController>();
    EXPECT_EQ(lastSignToken(), "");
}

} // namespace
