#include "foundation/account/UserModel.h"
#include "platform/core/Clock.h"
#include "shell/AppDelegate.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/MainTabBarController.h"
#include "support/AppTest.h"

using SignInJourney = AppTest;

TEST_F(SignInJourney, ADemoCardReachesTheThreeTabs)
{
    launch();
    Ui::find("onlineToBuy");
    Ui::waitForReplies();
    Ui::screenshot("sign-in");
    const UserModel& visitor = UserModel::shareManager();
    signIn();
    EXPECT_EQ(UserModel::shareManager().name, "林知远");
    EXPECT_EQ(visitor.name, "");
    for (const char* tab : {"特权", "管家", "我"})
        EXPECT_TRUE(Ui::shows(tab)) << tab;
}

TEST_F(SignInJourney, TheCardThatNeedsACodeGetsTheRowAndItsCountdown)
{
    launch();
    Clock::setPaused(true);
    submitCard(DemoCards::needsCode);
    ASSERT_TRUE(Ui::waitForText("120秒"));
    Clock::advance(5s);
    EXPECT_TRUE(Ui::shows("115秒"));
    Ui::screenshot("sign-in-code");
    Clock::setPaused(false);

    ASSERT_TRUE(Ui::waitUntil([this] { return !sandbox.lastCode().isEmpty(); }));
    Ui::fill("txtFldVertifyCode", sandbox.lastCode());
    Ui::pressKey(Qt::Key_Return);
    Ui::find<MainTabBarController>();
    EXPECT_EQ(UserModel::shareManager().id, DemoCards::needsCode.id);
}
