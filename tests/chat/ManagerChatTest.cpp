#include "ChatVc/ChatViewController.h"
#include "foundation/account/UserModel.h"
#include "messaging/Mbulter.h"
#include "platform/ui/Badge.h"
#include "shell/AppDelegate.h"
#include "shell/MainTabBarController.h"
#include "support/ChatTest.h"

class ManagerChatTest : public ChatTest {
protected:
    static bool waitForTabBadge(const QString& value)
    {
        const TabBar* bar = AppDelegate::shared()->mainTabBar()->tabBar();
        return Ui::waitUntil([&] { return bar->badgeValue(MainTabBarController::ChatTab) == value; });
    }
};

TEST_F(ManagerChatTest, TheCardLeadsToASeparateConversation)
{
    openChat();
    EXPECT_EQ(chat().title(), "管家小澜");
    screenshot("chat-empty");
    sendText("给管家");

    Ui::tap("managerButton");
    screenshot("chat-manager-card");
    Ui::tap("managerCard");
    Ui::tapText("暂不需要");
    EXPECT_FALSE(Ui::shows("召唤大管家"));
    Ui::tap("managerButton");
    Ui::tapText("召唤大管家");
    Ui::settle();
    EXPECT_EQ(chat().title(), "大管家沈锦");
    sendText("给大管家");
    staff.say("管家的回复", "b1");
    staff.say("大管家的回复", "m1");
    expectTranscript({">给大管家", "大管家的回复"});

    closeChat();
    sendText("又给管家");
    expectTranscript({">给管家", "管家的回复", ">又给管家"});
    QStringList recipients;
    for (const Staff::Received& message : waitForStaff(3))
        recipients << message.to;
    EXPECT_EQ(recipients, (QStringList{"b1", "m1", "b1"}));
    EXPECT_EQ(UserModel::msgUnreadBulterManager() + UserModel::msgUnreadBulterNormal(), 0);
}

TEST_F(ManagerChatTest, UnreadMessagesAreCountedOnceWhereverTheMemberIs)
{
    signIn();
    staff.say("一", "m1");
    staff.say("管家的", "b1");
    EXPECT_TRUE(waitForTabBadge("2"));

    openChat();
    staff.say("内部", "m1", {{"type", 3}});
    staff.say("二", "m1");
    EXPECT_TRUE(Ui::waitUntil([] { return Ui::find<Badge>("managerBadge")->text() == "2"; }));
    EXPECT_EQ(transcript(), QStringList{"管家的"});
    screenshot("chat-manager-badge");

    Ui::tap("managerButton");
    Ui::settle();
    expectTranscript({"一", "二"});
    closeChat();
    EXPECT_FALSE(Ui::shows("2"));
    closeChat();
    EXPECT_TRUE(waitForTabBadge(""));

    staff.say("关了之后", "b1");
    EXPECT_TRUE(waitForTabBadge("1"));
}

TEST_F(ManagerChatTest, OpenedOnItsOwnItCountsTheButlersMessagesAndHandsBackToTheButler)
{
    signIn();
    staff.push({{"opType", 2}, {"opId", "BigChat"}, {"opParam", "{}"}});
    EXPECT_EQ(Ui::waitForScreen<ChatViewController>()->title(), "大管家沈锦");
    staff.say("管家的", "b1");
    staff.say("大管家的", "m1");
    expectTranscript({"大管家的"});

    closeChat();
    EXPECT_TRUE(waitForTabBadge("1"));
    EXPECT_EQ(Mbulter::shareMbulterManager().idNow(), "b1");
    EXPECT_EQ(AppDelegate::shared()->mainTabBar()->selectQmr, MainTabBarController::chatClosed);
}
