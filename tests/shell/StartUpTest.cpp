#include "foundation/account/UserModel.h"
#include "foundation/api/SystemVersion.h"
#include "foundation/api/ZQConfig.h"
#include "platform/core/Files.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/Http.h"
#include "platform/ui/Alert.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TabBar.h"
#include "shell/AppDelegate.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/MainTabBarController.h"
#include "support/AppTest.h"

#include <QDesktopServices>

namespace {

class StartUp : public ScriptedAppTest {
protected:
    StartUp()
    {
        UserDefaults::load(DefaultsKey::secrets(), {});
        NotificationCenter::observe(ShowADChange, &server, [this] { ++adChanges; });
    }

    void launchWithStoredToken()
    {
        UserDefaults::setValue(DefaultsKey::signToken, "stored");
        UserDefaults::setValue(DefaultsKey::userId, "1001");
        server.hold("/user/token/login");
        launch();
    }

    void offerVersion(const QString& version)
    {
        server.succeed("/system/version",
                       QJsonObject{{"version", version}, {"title", "新版本"}, {"content", "更好用"}});
    }

    int adChanges = 0;
};

class Store : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void open(const QUrl& url) { opened = url; }
    QUrl opened;
};

} // namespace

TEST_F(StartUp, TheFirstRunIsReportedAndItsReplyOffersThePurchase)
{
    UserDefaults::setValue(DefaultsKey::firstRun, "no Boolean");
    server.hold("/system/start");
    launch();
    const Exchange report = server.waitForRequest("/system/start");
    EXPECT_EQ(report.form().keys(), (QStringList{"appVersion", "deviceId", "deviceType", "net", "nonce", "os",
                                                 "osVersion", "sign"}));
    EXPECT_EQ(report.form()["net"], "WiFi");
    EXPECT_EQ(UserDefaults::value(DefaultsKey::firstRun), QVariant(false));
    EXPECT_FALSE(Ui::shows("在线购卡"));

    report.succeed(QJsonObject{{"showAd", 1}});
    EXPECT_TRUE(Ui::waitForText("在线购卡"));
    EXPECT_EQ(adChanges, 1);
}

TEST_F(StartUp, ALaterRunReportsNothing)
{
    UserDefaults::setValue(DefaultsKey::firstRun, true);
    launch();
    Ui::waitForReplies();
    EXPECT_TRUE(server.requests("/system/start").isEmpty());
    EXPECT_EQ(adChanges, 1);
}

TEST_F(StartUp, AStoredTokenShowsTheTabsAtOnceAndSignsIn)
{
    launchWithStoredToken();
    Ui::find<MainTabBarController>();
    const Exchange request = server.waitForRequest("/user/token/login");
    EXPECT_EQ(request.form()["userId"] + '/' + request.form()["token"], "1001/stored");

    request.succeed(memberData());
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::shareManager().cardNum, "88880001");
    EXPECT_EQ(lastSignToken(), "token-1");
    EXPECT_FALSE(Files::read(Files::home() + "/Preferences.plist")->contains("token-1"));
}

TEST_F(StartUp, TheOwnTabFillsInWhenTheSignInAnswers)
{
    server.succeed("/user/info", QJsonObject{{"avatar", server.url() + "/face"}});
    launchWithStoredToken();
    Ui::tap("tab2");
    server.waitForRequest("/user/info", 2);
    EXPECT_FALSE(Ui::shows("88880001"));
    EXPECT_TRUE(Ui::visibleWidgets([](QWidget* widget) {
                    return widget->objectName() == "membershipButton";
                }).isEmpty());

    server.waitForRequest("/user/token/login").succeed(memberData());
    EXPECT_TRUE(Ui::waitForText("88880001"));
    EXPECT_TRUE(Ui::shows("黑金会员"));
    server.waitForRequest("/face");
}

TEST_F(StartUp, ARefusedTokenIsForgottenAloneAndNotTriedAgain)
{
    launchWithStoredToken();
    server.waitForRequest("/user/token/login").refuse(1003);
    Ui::waitForReplies();
    EXPECT_EQ(lastSignToken(), "");
    EXPECT_EQ(UserDefaults::text(DefaultsKey::userId), "1001");
    Ui::find<MainTabBarController>();

    Ui::returnToForeground();
    Ui::reportNetworkReturned();
    Ui::waitForReplies();
    EXPECT_EQ(server.requests("/user/token/login").size(), 1);
}

TEST_F(StartUp, AStoredTokenOutlivesAServerThatIsDownAndSignsInOnceItAnswers)
{
    takeServerDown();
    launchWithStoredToken();
    EXPECT_TRUE(Ui::waitForStatus("网络异常"));
    Ui::waitForReplies();
    Ui::returnToForeground();
    Ui::waitForReplies();
    EXPECT_TRUE(Ui::find<MainTabBarController>()->isVisible());
    EXPECT_EQ(lastSignToken(), "stored");

    bringServerBack("/user/token/login").succeed(memberData());
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::shareManager().cardNum, "88880001");
    Ui::returnToForeground();
    Ui::waitForReplies();
    EXPECT_EQ(server.requests("/user/token/login").size(), 1);
}

struct Unusable {
    const char* name;
    std::function<void(const Exchange&)> answer;
};

void PrintTo(const Unusable& reply, std::ostream* out)
{
    *out << reply.name;
}

class ATokenSignInReply : public StartUp, public testing::WithParamInterface<Unusable> {};

TEST_P(ATokenSignInReply, ThatNamesNoMemberEndsOnTheSignInScreen)
{
    launchWithStoredToken();
    GetParam().answer(server.waitForRequest("/user/token/login"));
    Ui::waitForScreen<LoginAndRegistViewController>();
    EXPECT_EQ(lastSignToken() + UserModel::shareManager().token, "");
    EXPECT_FALSE(AppDelegate::shared()->mainTabBarVC());
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, ATokenSignInReply,
    testing::Values(Unusable{"NoData", [](const Exchange& reply) { reply.succeed(); }},
                    Unusable{"NoToken",
                             [](const Exchange& reply) {
                                 reply.succeed(QJsonObject{{"id", "1001"}});
                             }},
                    Unusable{"NoEnvelope", [](const Exchange& reply) { reply.respond(R"({"data":{}})"); }},
                    Unusable{"BareJson", [](const Exchange& reply) { reply.respond(R"("1001")"); }}));

TEST_F(StartUp, ANetworksLoginPageKeepsTheStoredTokenForTheServerBehindIt)
{
    ScriptedServer portal;
    portal.on("", [](const Exchange& exchange) {
        exchange.respond("<!DOCTYPE html><html><body>请先同意上网条款</body></html>", 200, "text/html");
    });
    Settings::current().baseURL = portal.url();
    launchWithStoredToken();
    portal.waitForRequest("/user/token/login");
    EXPECT_TRUE(Ui::waitForStatus("网络异常"));
    Ui::waitForReplies();
    EXPECT_TRUE(Ui::find<MainTabBarController>()->isVisible());
    EXPECT_EQ(lastSignToken(), "stored");
    EXPECT_TRUE(server.requests("/user/logout").isEmpty() && portal.requests("/user/logout").isEmpty());

    Settings::current().baseURL = server.url();
    Ui::reportNetworkReturned();
    const Exchange request = server.waitForRequest("/user/token/login");
    EXPECT_EQ(request.form()["token"], "stored");
    request.succeed(memberData());
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::shareManager().cardNum, "88880001");
}

TEST_F(StartUp, ALateSignInReplyDoesNotUndoASignOut)
{
    launchWithStoredToken();
    const Exchange request = server.waitForRequest("/user/token/login");
    AppDelegate::shared()->loginOutUnexpected({});
    request.succeed(memberData());
    Ui::waitForReplies();
    EXPECT_TRUE(Ui::screen<LoginAndRegistViewController>());
    EXPECT_EQ(UserModel::shareManager().token + lastSignToken(), "");
}

TEST_F(StartUp, ALateRefusalOfTheSignOutLeavesTheNextSignInAlone)
{
    signIn();
    server.hold("/user/logout");
    AppDelegate::shared()->loginOutUnexpected({});
    server.hold("/user/login");
    submitCard(DemoCards::complete);
    const Exchange signingIn = server.waitForRequest("/user/login", 2);
    server.waitForRequest("/user/logout").refuse(1013);
    ASSERT_TRUE(Ui::waitUntil([] { return Http::pendingCount() == 1; }));
    signingIn.succeed(memberData());
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::shareManager().token, "token-1");
}

TEST_F(StartUp, AForcedSignOutClearsTheScreenAndTheSession)
{
    signIn();
    const QPointer<MainTabBarController> tabs = AppDelegate::shared()->mainTabBar();
    push(new ViewController)->present(new ViewController);
    Alert::show("提示", {}, {"ok"});
    StatusOverlay::showSpinner();
    for (const char* key : {DefaultsKey::upToken, DefaultsKey::upTokenTime})
        UserDefaults::setValue(key, "set");

    server.refuse("/probe", 1018);
    TopModel::post("/probe", {}, {}, {});
    Ui::waitForScreen<LoginAndRegistViewController>();
    AppDelegate::shared()->loginOutUnexpected({});
    Ui::waitForReplies();
    EXPECT_FALSE(tabs || PhoneWindow::shared().topOverlay() || StatusOverlay::isShowing());
    ASSERT_EQ(server.requests("/user/logout").size(), 1);
    EXPECT_EQ(server.requests("/user/logout")[0].form()["token"], "token-1");
    EXPECT_EQ(UserModel::shareManager().name + lastSignToken() + UserDefaults::text(DefaultsKey::upToken),
              "");
    EXPECT_EQ(UserDefaults::text(DefaultsKey::upTokenTime), "set");

    signIn();
    EXPECT_EQ(AppDelegate::shared()->mainTabBarVC()->viewControllers().size(), 1);
}

TEST_F(StartUp, TheVersionIsCheckedOnceAndMayBePutOff)
{
    offerVersion("0.9");
    launch();
    ASSERT_TRUE(Ui::waitForText("更好用"));
    Ui::screenshot("version-prompt");
    Ui::tapText("下次再说");
    signIn();
    Ui::waitForReplies();
    EXPECT_EQ(server.requests("/system/version").size(), 1);

    for (const QString version : {"0.9", "2.2"}) {
        offerVersion(version);
        SystemVersion::showed = false;
        SystemVersion::show();
        Ui::waitForReplies();
        EXPECT_EQ(Ui::shows("新版本"), version == "2.2");
    }
    Store store;
    QDesktopServices::setUrlHandler("https", &store, "open");
    Settings::current().storeURL = "https://store.test/app";
    Ui::tapText("去更新");
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(store.opened, QUrl("https://store.test/app"));
}

TEST_F(StartUp, TheTabsSetTheBarAndTheChatsTabCountsWhatIsUnread)
{
    UserDefaults::setValue(DefaultsKey::unreadManager, 2);
    UserDefaults::setValue(DefaultsKey::unreadNormal, 3);
    signIn();
    MainTabBarController* tabs = AppDelegate::shared()->mainTabBar();
    EXPECT_EQ(tabs->tabBar()->badgeValue(1), "5");

    Ui::tap("tab2");
    EXPECT_EQ(tabs->selectQmr, 2);
    EXPECT_TRUE(tabs->navigationController()->isNavigationBarHidden());
    Ui::tap("tab0");
    EXPECT_EQ(tabs->title(), "特权");
    EXPECT_FALSE(tabs->navigationController()->isNavigationBarHidden());

    Ui::tap("tab1");
    Ui::settle();
    EXPECT_EQ(tabs->selectQmr, 1);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(tabs->tabBar()->badgeValue(1), "2");
}

#include "StartUpTest.moc"
