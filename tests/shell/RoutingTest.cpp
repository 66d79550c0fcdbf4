#include "foundation/account/UserModel.h"
#include "member/binding/BindEssentialViewController.h"
#include "messaging/Mbulter.h"
#include "orders/order/OrderDetailViewController.h"
#include "platform/chat/MessagingClient.h"
#include "platform/chat/PushClient.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/notify/SystemSounds.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebView.h"
#include "shell/AppDelegate.h"
#include "shell/MainTabBarController.h"
#include "shell/notices/CardListController.h"
#include "support/AppTest.h"
#include "support/Staff.h"
#include "support/WebPages.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

constexpr int latestOrder = 5025;

/// What each name leads to; the empty text is no change. "^" marks a screen that is presented.
struct Route {
    QString name;
    QString fromPayload;
    QString fromBridge;
};

const Route routes[] = {
    {"Chat", "^ChatViewController 1", "^ChatViewController 1"},
    {"BigChat", "^ChatViewController 2", ""},
    {"Home", "WebViewController", "^ZQMineViewController"},
    {"OrderList", "^OrderListViewController", "^OrderListViewController"},
    {"OrderDetail", "^OrderDetailViewController 5025", "^OrderDetailViewController 5025"},
    {"PersonalInfo", "^MineInfoViewController", "^MineInfoViewController"},
    {"Wallet", "^ZQWalletViewController", "^ZQWalletViewController"},
    {"Notifycation", "", "^CardListController"}, // Payloads are tried with the notices on screen.
    {"Advice", "^ZQComViewController", "^ZQComViewController"},
    {"About", "^ZQAboutViewController", "^ZQAboutViewController"},
    {"Pay", "", ""},
    {"Me", "ZQMineViewController", ""},
    {"Login", "LoginAndRegistViewController", "LoginAndRegistViewController"},
};

QString whereAmI()
{
    // A tab switch waits for what it has dismissed to be gone.
    for (int round = 0; round < 3; ++round)
        Ui::waitForReplies();
    const ViewController* screen = PhoneWindow::shared().visibleViewController();
    QString place =
        QString(PhoneWindow::shared().screens().size() - 1, '^') + screen->metaObject()->className();
    if (const auto* detail = qobject_cast<const OrderDetailViewController*>(screen))
        return place + QString(" %1").arg(detail->aOrderId());
    if (screen->inherits("ChatViewController"))
        return place + QString(" %1").arg(int(Mbulter::shareMbulterManager().targetTypeNow()));
    return place;
}

QJsonObject payloadFor(const QString& name, int orderId = latestOrder)
{
    return {{"opType", 2}, {"opId", name}, {"opParam", QString(R"({"orderId":%1})").arg(orderId)}};
}

QString deliver(const QJsonObject& payload)
{
    PushClient::shared().deliver(QJsonDocument(payload).toJson());
    return whereAmI();
}

class Routing : public AppTest {
protected:
    static MainTabBarController* tabs() { return AppDelegate::shared()->mainTabBar(); }

    /// Tries every name from the screen that `prepare` shows, and leaves what it opened as a member would.
    static void tryEveryRoute(QString Route::*expected, const std::function<void()>& prepare,
                              const std::function<void(const QString&)>& route)
    {
        for (const Route& each : routes) {
            SCOPED_TRACE(each.name.toStdString());
            prepare();
            const QString before = whereAmI();
            route(each.name);
            EXPECT_EQ(whereAmI(), (each.*expected).isEmpty() ? before : each.*expected);
            if ((each.*expected).startsWith('^')) {
                Ui::tapText("返回");
                EXPECT_FALSE(whereAmI().startsWith('^'));
            }
        }
        EXPECT_EQ(UserModel::shareManager().token, "");
    }

    void showNotices()
    {
        AppDelegate::shared()->mainTabBarVC()->popToRootViewController(false);
        Ui::tap("tab2");
        Ui::tapText("官方通知");
        Ui::waitForScreen<CardListController>();
        Ui::waitForReplies();
    }

    void tapNotice(const QString& opId)
    {
        const QList<QJsonObject> notices = sandbox.table("notices");
        const auto found = std::ranges::find_if(
            notices, [&](const QJsonObject& notice) { return notice["payload"]["opId"] == opId; });
        const IndexPath row{.section = int(found - notices.begin()), .row = 0};
        auto* list = Ui::screen<CardListController>();
        if (row.section >= list->tableView()->numberOfSections()) {
            list->dataToUpdate();
            Ui::waitForReplies();
        }
        list->tableView()->scrollToRow(row, TableView::Position::Middle);
        Ui::tap(list->tableView()->cellForRow(row));
    }
};

class QuickRouting : public Routing {
protected:
    QuickRouting() { usesWebEngine = false; }
};

} // namespace

TEST_F(QuickRouting, EveryPageNameFromAPush)
{
    signIn();
    Staff staff(sandbox);
    tryEveryRoute(
        &Route::fromPayload, [this] { showNotices(); },
        [&](const QString& name) {
            const QJsonObject payload = payloadFor(name);
            static int pushes = 0;
            staff.push(payload);
            const QString id = QString::number(++pushes);
            ASSERT_TRUE(Ui::waitUntil([&] { return !PushClient::shared().payload(id).isEmpty(); }));
        });
}

TEST_F(QuickRouting, EveryPageNameFromANotice)
{
    signIn();
    tryEveryRoute(
        &Route::fromPayload, [this] { showNotices(); }, [this](const QString& name) { tapNotice(name); });
}

TEST_F(Routing, EveryPageNameFromTheBridge)
{
    signIn();
    WebView* page = visibleWebView();
    ASSERT_TRUE(waitForPageText(page, "快捷入口"));
    tryEveryRoute(
        &Route::fromBridge, [] {},
        [page](const QString& name) {
            // The sign-out takes the page away, which then gives no answer to wait for.
            const QString script = QString(R"(callApp("startNativeView", {native: "%1", orderId: %2}))")
                                       .arg(name)
                                       .arg(latestOrder);
            if (name != "Login") {
                evaluateInPage(page, script);
                return;
            }
            page->evaluate(script);
            Ui::find("btnTryLogin");
        });
}

TEST_F(Routing, ANoticeOpensAWebPageThatKnowsTheMember)
{
    signIn();
    showNotices();
    tapNotice("/1.0/build/intro.html");
    EXPECT_EQ(whereAmI(), "^WebViewController");
    EXPECT_TRUE(
        waitInPage(visibleWebView(), "location.pathname.endsWith('intro.html') && document.title != ''"));
    Ui::goBack();
    EXPECT_EQ(whereAmI(), "CardListController");
}

TEST_F(QuickRouting, APageThatIsOnScreenIsNotOpenedAgain)
{
    signIn();
    EXPECT_EQ(deliver(payloadFor("Notifycation")), "^CardListController");
    EXPECT_EQ(deliver(payloadFor("Notifycation")), "^CardListController");
    EXPECT_EQ(deliver(payloadFor("OrderDetail")), "^^OrderDetailViewController 5025");
    EXPECT_EQ(deliver(payloadFor("OrderDetail")), "^^OrderDetailViewController 5025");
    EXPECT_EQ(deliver(payloadFor("OrderDetail", 5024)), "^^^OrderDetailViewController 5024");
}

TEST_F(QuickRouting, ATabSwitchClearsTheWayAndKeepsTheTabBarTrue)
{
    signIn();
    deliver(payloadFor("Wallet"));
    EXPECT_EQ(deliver(payloadFor("BigChat")), "^ChatViewController 2");
    const QPointer<ViewController> chat = PhoneWindow::shared().visibleViewController();
    deliver(payloadFor("BigChat"));
    EXPECT_TRUE(chat);

    EXPECT_EQ(deliver(payloadFor("Chat")), "^ChatViewController 1");
    EXPECT_EQ(tabs()->selectQmr, 1);
    EXPECT_EQ(deliver({{"opType", 2}, {"opId", "Me"}}), "ZQMineViewController");
    EXPECT_EQ(tabs()->selectQmr, 2);
    EXPECT_TRUE(tabs()->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(deliver(payloadFor("Home")), "WebViewController");
    EXPECT_EQ(tabs()->title(), "特权");
}

TEST_F(QuickRouting, NoRouteLeadsPastTheSignInOrTheBinding)
{
    launch();
    EXPECT_EQ(deliver(payloadFor("Wallet")), "LoginAndRegistViewController");
    EXPECT_EQ(deliver({{"opId", "https://example.invalid"}, {"opParam", ""}}),
              "LoginAndRegistViewController");
    signIn(DemoCards::unbound);
    Ui::waitForScreen<BindEssentialViewController>();
    EXPECT_EQ(deliver(payloadFor("Me")), "^BindEssentialViewController");
}

TEST_F(QuickRouting, BadPayloadsAndStrayPaymentReturnsDoNothing)
{
    signIn();
    const QByteArray payloads[] = {
        "",
        "Wallet",
        R"([{"opType":2,"opId":"Wallet"}])",
        "{\"opType\":2,\"opId\":\"Wallet\",\"title\":\"\xff\"}",
        R"({"opType":"2","opId":"Wallet","opParam":"{}"})",
        R"({"opType":null,"opId":"Wallet","opParam":"{}"})",
        R"({"opType":0,"opId":7,"opParam":"{}"})",
        R"({"opType":0,"opId":"https://example.invalid"})",
        R"({"opType":1,"opId":"Wallet","opParam":"{}"})",
        R"({"opType":2,"opId":"wallet","opParam":"{}"})",
        R"({"opType":2,"opId":"OrderDetail","opParam":{"orderId":5025}})",
        R"({"opType":2,"opId":"OrderDetail","opParam":"{\"orderId\":\"5025\"}"})",
        R"({"opType":2,"opId":"OrderDetail","opParam":"[5025"})",
    };
    for (const QByteArray& payload : payloads) {
        PushClient::shared().deliver(payload);
        EXPECT_EQ(whereAmI(), "WebViewController") << payload.toStdString();
    }
    Application::shared().receiveURL(QUrl("lanxingjince://safepay?result=success"));
    EXPECT_EQ(whereAmI(), "WebViewController");
    EXPECT_FALSE(StatusOverlay::isShowing());
}

TEST_F(QuickRouting, NotificationsRouteOnlyWithOpParam)
{
    signIn();
    const QSignalSpy sounds(&SystemSounds::shared(), &SystemSounds::played);
    LocalNotifications::shared().schedule({"您好", {{"senderUserId", "b1"}}});
    EXPECT_EQ(whereAmI(), "WebViewController");
    EXPECT_EQ(sounds, (QList<QVariantList>{{4095}, {1007}}));

    AppDelegate::didReceiveRemoteNotification(payloadFor("About"));
    AppDelegate::shared()->didReceiveRemoteNotification({{"opType", 2}, {"opId", "About"}}, {});
    EXPECT_EQ(whereAmI(), "WebViewController");
    EXPECT_EQ(MessagingClient::shared().notificationEvents(), 2);

    LocalNotifications::shared().schedule({"返现", payloadFor("Wallet").toVariantMap()});
    EXPECT_EQ(whereAmI(), "^ZQWalletViewController");
}

TEST_F(QuickRouting, BothClientsGetTheDeviceTokenAndTheConsoleGetsNoSecret)
{
    testing::internal::CaptureStdout();
    signIn();
    const QString console = QString::fromStdString(testing::internal::GetCapturedStdout());
    const QString deviceToken = PushClient::shared().deviceToken();
    EXPECT_THAT(deviceToken.toStdString(), testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_EQ(MessagingClient::shared().deviceToken(), deviceToken);
    EXPECT_EQ(PushClient::shared().alias(), DemoCards::complete.number);

    ASSERT_TRUE(console.contains("/user/login"));
    const UserModel& member = UserModel::shareManager();
    for (const QString& secret :
         {deviceToken, member.token, member.identityCard, DemoCards::complete.password})
        EXPECT_FALSE(console.contains(secret)) << secret.toStdString();
}
