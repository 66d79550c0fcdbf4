#include "shell/MNotification.h"

#include "foundation/account/UserModel.h"
#include "messaging/MRCIM.h"
#include "platform/chat/Contents.h"
#include "platform/image/ImageCodec.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/ui/Application.h"
#include "shell/AppDelegate.h"
#include "shell/MainTabBarController.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class MNotificationTest : public ScriptedAppTest, public QObject {
protected:
    MNotificationTest()
    {
        signIn();
        MNotification::shareInstance().initNotification();
        MNotification::shareInstance().initNotification();
        connect(&LocalNotifications::shared(), &LocalNotifications::scheduled, this,
                [this](const auto& notification) {
                    raised << notification.userInfo["senderUserId"].toString() + ':' + notification.alertBody;
                });
    }

    template <typename Content>
    void receive(Content content, const QString& sender, const QString& extra = "{}")
    {
        content.extra = extra;
        ChatMessage message{++lastId, sender, sender};
        message.content = std::make_shared<Content>(content);
        MRCIM::shareManager().onRCIMReceiveMessage(message);
    }

    /// The chat tab's badge, the two counters and the icon's badge.
    static QString counts()
    {
        Ui::settle();
        return QString("tab %1, normal %2, manager %3, icon %4")
            .arg(AppDelegate::shared()->mainTabBar()->tabBar()->badgeValue(MainTabBarController::ChatTab))
            .arg(UserModel::msgUnreadBulterNormal())
            .arg(UserModel::msgUnreadBulterManager())
            .arg(LocalNotifications::shared().iconBadgeNumber());
    }

    qint64 lastId = 0;
    QStringList raised;
};

TEST_F(MNotificationTest, WithNoChatOpenTextsAndPicturesAreRaisedAndCounted)
{
    server.respond("/picture", ImageCodec::png(QImage(4, 4, QImage::Format_Grayscale8)));
    AppDelegate::shared()->mainTabBar()->setMsgUnread(); // As when the tabs have just appeared.
    receive(ImageContent("picture"), "b1");
    receive(TextContent("要事"), "m1");
    receive(TextContent("订单"), "b1", R"({"type":50})");
    receive(TextContent("代班"), "b9");
    receive(TextContent("已支付"), "b1", R"({"type":3,"show":true})");
    receive(TextContent("隐藏"), "b1", R"({"type":3,"show":1})");
    receive(VoiceContent("clip", 1), "b1");
    receive(LocationContent("外滩"), "b1");

    ASSERT_TRUE(Ui::waitUntil([this] { return raised.size() >= 5; }));
    EXPECT_THAT(raised, ElementsAre("m1:要事", "b1:订单", "b9:代班", "b1:已支付", "b1:您有一条图片消息"));
    EXPECT_EQ(counts(), "tab 5, normal 4, manager 1, icon 0");

    AppDelegate::shared()->loginOutUnexpected({});
    signIn();
    receive(TextContent("无人在看"), "b1");
    EXPECT_EQ(raised.size(), 5);
}

TEST_F(MNotificationTest, WithTheChatOpenOnlyWhatTheMemberCannotSeeIsRaised)
{
    AppDelegate::shared()->mainTabBar()->selectQmr = MainTabBarController::ChatTab;
    receive(TextContent("看得见"), "b1");
    receive(TextContent("另一位"), "m1");
    Application::shared().enterBackground();
    receive(TextContent("在后台"), "b1");

    EXPECT_THAT(raised, ElementsAre("m1:另一位", "b1:在后台"));
    EXPECT_EQ(counts(), "tab , normal 0, manager 0, icon 1");
}

TEST_F(MNotificationTest, TheCountsAreKeptForTheirMemberAndNotShownToTheNext)
{
    receive(TextContent("一"), "b1");
    receive(TextContent("二"), "m1");
    ASSERT_EQ(counts(), "tab 2, normal 1, manager 1, icon 0");

    AppDelegate::shared()->loginOutUnexpected({});
    signIn();
    EXPECT_EQ(counts(), "tab 2, normal 1, manager 1, icon 0");

    AppDelegate::shared()->loginOutUnexpected({});
    signIn({{"id", "2002"}, {"token", "token-2"}});
    EXPECT_EQ(counts(), "tab , normal 0, manager 0, icon 0");
}
