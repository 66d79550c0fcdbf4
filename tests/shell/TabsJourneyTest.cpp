#include "foundation/api/ZQConfig.h"
#include "platform/core/Plugins.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/Reachability.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "shell/mine/ZQAboutViewController.h"
#include "shell/mine/ZQMineViewController.h"
#include "shell/web/WebViewController.h"
#include "support/AppTest.h"
#include "support/WebPages.h"

#include <gmock/gmock.h>

namespace {

using TabsJourney = AppTest;
using OwnTab = ScriptedAppTest;

void storeSession(const SandboxProcess& sandbox)
{
    const auto session = sandbox.signIn(DemoCards::complete);
    UserDefaults::load(DefaultsKey::secrets(), {});
    UserDefaults::setValue(DefaultsKey::signToken, session["token"]);
    UserDefaults::setValue(DefaultsKey::userId, session["userId"]);
}

void openOwnTab()
{
    Ui::tapText("我");
    Ui::waitForScreen<ZQMineViewController>();
}

void expectPage(const QString& title, const QString& text)
{
    WebView* view = Ui::waitForScreen<WebViewController>()->wvShow();
    ASSERT_TRUE(waitForPageText(view, text)) << pageText(view).toStdString();
    EXPECT_TRUE(Ui::waitUntil([&] { return Ui::find<Label>("navigationTitle")->text() == title; }));
    EXPECT_TRUE(waitUntilPainted(view));
}

TEST_F(TabsJourney, TheMemberSeesThePrivilegesTheOwnTabAndThePagesBehindIt)
{
    launch();
    EXPECT_FALSE(Plugins::isLoaded("web"));
    signIn();
    expectPage("特权", DemoCards::complete.number);
    Ui::screenshot("privileges");

    openOwnTab();
    EXPECT_THAT(Ui::visibleTexts(), testing::IsSupersetOf<QString>({"黑金会员", DemoCards::complete.number}));
    EXPECT_TRUE(Ui::waitUntil([] { return Ui::find<ImageView>("avatarImageView")->imageName().isEmpty(); }));
    Ui::screenshot("own-tab");

    Ui::tapText("常见问题");
    expectPage("常见问题", "如何联系我的管家");
    Ui::screenshot("questions");
    Ui::goBack();
    Ui::tapText("关于锦册");
    Ui::waitForScreen<ZQAboutViewController>();
    Ui::screenshot("about");
    Ui::tapText("锦册介绍");
    expectPage("锦册介绍", "把时间留给生活");
    Ui::screenshot("introduction");
    Ui::tap("backButton");
    Ui::tapText("服务与隐私条款");
    expectPage("服务与隐私条款", "会员资格");
    Ui::screenshot("terms");
    Ui::goBack();
    Ui::goBack();
    EXPECT_NE(Ui::screen<ZQMineViewController>(), nullptr);
    EXPECT_FALSE(Ui::shows("返回"));
}

TEST_F(TabsJourney, ALaunchWithAStoredTokenShowsThePrivileges)
{
    storeSession(sandbox);
    launch();
    EXPECT_TRUE(waitForPageText(visibleWebView(), DemoCards::complete.number));
}

TEST_F(TabsJourney, OfflineTheFirstTabShowsTheErrorPage)
{
    storeSession(sandbox);
    Reachability::shared().simulate(Reachability::Status::NotReachable);
    launch();
    expectPage("特权", "网络连接不可用");
    Ui::screenshot("offline");
}

TEST_F(OwnTab, EveryCellOpensItsPageEvenWithoutTheWebEngine)
{
    signIn();
    EXPECT_TRUE(Ui::waitForText("网页功能暂不可用"));
    openOwnTab();
    const std::pair<QString, QString> pages[] = {
        {"menuCell0", "ZQWalletViewController"},       {"menuCell1", "OrderListViewController"},
        {"menuCell2", "CardListController"},           {"menuCell3", "ZQComViewController"},
        {"menuCell4", "ZQAboutViewController"},        {"menuCell5", "WebViewController"},
        {"avatarImageView", "MineInfoViewController"}, {"membershipButton", "BindSuccessViewController"}};
    for (const auto& [control, page] : pages) {
        ASSERT_NE(Ui::screen<ZQMineViewController>(), nullptr) << control.toStdString();
        Ui::tap(control);
        Ui::settle();
        EXPECT_EQ(PhoneWindow::shared().visibleViewController()->metaObject()->className(), page);
        Ui::goBack();
    }
}

TEST_F(OwnTab, AsksForTheMemberAtEachAppearanceAndKeepsTheReplyOffTheConsole)
{
    server.succeed("/user/info", QJsonObject{{"ttPs", "rail-secret"}, {"identityCard", "110101"}});
    signIn();
    testing::internal::CaptureStdout();
    openOwnTab();
    Ui::tapText("特权");
    openOwnTab();
    Ui::waitForReplies();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::Not(testing::ContainsRegex("rail-secret|110101")));
    EXPECT_EQ(server.requests("/user/info").size(), 3);
}

} // namespace
