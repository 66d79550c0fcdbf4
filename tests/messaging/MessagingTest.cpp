#include "messaging/MRCIM.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "messaging/Mbulter.h"
#include "platform/chat/Contents.h"
#include "platform/chat/MessagingClient.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/xmpp/XmppLink.h"
#include "shell/AppDelegate.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/MainTabBarController.h"
#include "support/AppTest.h"
#include "support/Relay.h"
#include "support/Staff.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <gmock/gmock.h>

using testing::ElementsAre;

/// The chat manager in the running application, against the sandbox's chat server.
class MessagingTest : public AppTest, public QObject {
protected:
    MessagingTest()
    {
        usesWebEngine = false;
        NotificationCenter::observe(NotificationNewMsg, this, [this](const QVariant& object) {
            announced << *MRCIM::announcedMsg(object);
        });
    }

    void waitForAnnouncements(qsizetype count)
    {
        ASSERT_TRUE(Ui::waitUntil([&] { return announced.size() == count; }));
    }

    static QStringList nextPage()
    {
        QStringList texts;
        for (const ChatMessage& message : MRCIM::shareManager().getChatHistroy())
            texts << message.contentAs<TextContent>()->text;
        return texts;
    }

    /// The numbers as texts, from `first` down to `last`.
    static QStringList countdown(int first, int last)
    {
        QStringList numbers;
        for (int number = first; number >= last; --number)
            numbers << QString::number(number);
        return numbers;
    }

    Staff staff{sandbox};
    MRCIM& manager = MRCIM::shareManager();
    QList<ChatMessage> announced;
};

TEST_F(MessagingTest, EveryKindReachesTheCurrentButlerWithItsPushText)
{
    signIn();
    QList<qint64> sent;
    const SendCallbacks done{{this, [&](qint64 id) { sent << id; }}, {}};
    manager.sendMsgTxt("您好", done);
    manager.sendMsgImg("i/picture", done);
    manager.sendMsgVoice("i/clip", 3, done);
    Mbulter::shareMbulterManager().setTargetTypeNow(TargetType::Manager);
    manager.sendMsgLocation("外滩", {31.25, 121.5}, done);
    ASSERT_TRUE(Ui::waitUntil([&] { return sent.size() == 4 && staff.received().size() == 4; }));

    QStringList seen;
    for (const Staff::Received& message : staff.received())
        seen << QStringList{message.to, message.body, message.type,
                            QJsonDocument(message.content).toJson(QJsonDocument::Compact)}
                    .join(' ');
    EXPECT_THAT(
        seen,
        ElementsAre(R"(b1 您好 text {"text":"您好"})", R"(b1 您有一条图片消息 image {"key":"i/picture"})",
                    R"(b1 您有一条语音消息 WV:VcMsg {"duration":3,"url":"i/clip"})",
                    R"(m1 您有一条地址消息 location {"latitude":31.25,"longitude":121.5,"name":"外滩"})"));
    // The results of the first three came while the manager's conversation was current.
    EXPECT_EQ(manager.idOldestMsgManager, sent.last());
}

TEST_F(MessagingTest, HistoryPagesTenAtATimeAcrossTheButlersOfAKind)
{
    signIn();
    QString stanzas;
    for (int number = 1; number <= 25; ++number)
        stanzas +=
            staff.text(QString::number(number), number <= 12 ? "b1" : "b2") + staff.text("大管家的", "m1");
    staff.send(stanzas);
    waitForAnnouncements(50);
    // An id is a value, whatever it looks like.
    Mbulter::shareMbulterManager().changeBulter(Bulter().initBulter(R"(") or 1=1 or ("'')", {}, {}, 1));

    EXPECT_EQ(nextPage(), countdown(25, 16));
    Mbulter::shareMbulterManager().setTargetTypeNow(TargetType::Manager);
    EXPECT_EQ(nextPage(), QStringList(10, "大管家的"));
    Mbulter::shareMbulterManager().setTargetTypeNow(TargetType::Normal);
    EXPECT_EQ(nextPage(), countdown(15, 6));
    EXPECT_EQ(nextPage(), countdown(5, 1));
    EXPECT_EQ(nextPage(), QStringList());
    EXPECT_EQ(MRCIM::getNickNameByMsgId(announced.first().messageId), "管家小澜");
}

TEST_F(MessagingTest, HistoryKeepsTheButlersWhomTheRegistryHasForgotten)
{
    MessageStore store;
    store.open(MessagingClient::storePath(ZQConfig::RCIMAppKey(), DemoCards::complete.id));
    const auto add = [&store](const QString& sender, const QString& text, const QString& extra) {
        TextContent content(text);
        content.extra = extra;
        StoredMessage stored{{.targetId = sender, .senderUserId = sender}, text, "text", content.encode()};
        store.add(stored);
    };
    add("b0", "前任管家", R"({"staffType":1,"nickname":"前任"})");
    add("m0", "前任大管家", R"({"staffType":2})");
    add("x0", "无名", "");
    store.close();
    signIn();

    EXPECT_EQ(nextPage(), (QStringList{"无名", "前任管家"}));
    EXPECT_EQ(Mbulter::getNickNameById("b0"), "前任");
    EXPECT_EQ(UserModel::targetId(), "b1");
    Mbulter::shareMbulterManager().setTargetTypeNow(TargetType::Manager);
    EXPECT_EQ(nextPage(), QStringList{"前任大管家"});
}

TEST_F(MessagingTest, AButlerChangeTakesEffectAndAStrangerChangesNothing)
{
    signIn();
    staff.say("换人", "b1", {{"type", 2}, {"staffType", 1}, {"targetId", "b2"}});
    staff.sendAsStranger(
        staff.chat("b9@strangers.localhost", "text", R"({"text":"我是管家","extra":"{\"staffType\":1}"})"));
    staff.say("完", "m1");
    waitForAnnouncements(1);

    manager.sendMsgTxt("新管家好", {});
    ASSERT_TRUE(Ui::waitUntil([this] { return !staff.received().isEmpty(); }));
    EXPECT_EQ(staff.received().first().to, "b2");
}

TEST_F(MessagingTest, WhatWasSentWhileAwayArrivesAtTheNextSignIn)
{
    // The member has read it on another phone: on this one it is history.
    staff.say("在另一台手机上读过");
    signIn();
    waitForAnnouncements(1);
    EXPECT_TRUE(announced[0].isHistory);
    AppDelegate::shared()->loginOutUnexpected({});
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::msgUnreadBulterNormal(), 0);

    staff.say("您不在的时候");
    signIn();
    waitForAnnouncements(2);
    EXPECT_FALSE(announced[1].isHistory);
    EXPECT_EQ(UserModel::msgUnreadBulterNormal(), 1);
    EXPECT_GT(manager.getLastReciveMsgId(), 0);
}

TEST_F(MessagingTest, OnANewPhoneWhatCameAfterAFirstSignInThatNeverReachedTheChatServerIsNews)
{
    Relay line{sandbox.settings().chatServer};
    line.setDown(true);
    Settings::current().chatServer = line.address();
    // An hour ago, so that the chat server's stamps, in whole seconds, fall clearly after it.
    Clock::setNow(Clock::now().addSecs(-3600));
    submitCard(DemoCards::complete);
    ASSERT_TRUE(Ui::waitUntil([&] { return line.connectionsTried() > 0; }));
    AppDelegate::shared()->loginOutUnexpected({});
    Ui::waitForReplies();
    Clock::setNow(Clock::now().addSecs(3600));

    staff.say("新手机上的第一条");
    line.setDown(false);
    signIn();
    waitForAnnouncements(1);
    EXPECT_FALSE(announced[0].isHistory);
    EXPECT_EQ(UserModel::msgUnreadBulterNormal(), 1);
}

TEST_F(MessagingTest, ASignInElsewhereForcesThisOneOut)
{
    signIn();
    manager.onRCIMConnectionStatusChanged(ConnectionStatus::Connecting);
    EXPECT_FALSE(UserModel::shareManager().token.isEmpty());

    XmppLink secondDevice;
    secondDevice.start({sandbox.settings().chatServer, "1001@members.localhost/phone",
                        sandbox.signIn(DemoCards::complete)["token"], sandbox.settings().caFile});
    Ui::waitForScreen<LoginAndRegistViewController>();
    EXPECT_EQ(MessagingClient::shared().status(), ConnectionStatus::SignedOut);
}

class ButlerListTest : public ScriptedAppTest {
protected:
    static void returnToForeground()
    {
        Ui::returnToForeground();
        Ui::waitForReplies();
    }
};

TEST_F(ButlerListTest, IsRefreshedOnReturningToTheForeground)
{
    signIn();
    Mbulter::shareMbulterManager().setTargetTypeNow(TargetType::Manager);
    server.succeed("/user/chat/object", QJsonArray{QJsonObject{{"targetId", "b2"}, {"type", 1}},
                                                   QJsonObject{{"targetId", "m2"}, {"type", 2}}});
    returnToForeground();
    EXPECT_EQ(UserModel::targetId(), "m2");
}

TEST_F(ButlerListTest, ARefreshThatFindsNoServerKeepsTheMemberAndIsMadeAgainWhenTheNetworkReturns)
{
    signIn();
    takeServerDown();
    returnToForeground();
    EXPECT_EQ(StatusOverlay::shared().text(), "网络异常");
    EXPECT_TRUE(Ui::find<MainTabBarController>()->isVisible());
    EXPECT_EQ(UserModel::targetId(), "b1");

    bringServerBack("/user/chat/object").succeed(QJsonArray{QJsonObject{{"targetId", "b2"}, {"type", 1}}});
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::targetId(), "b2");
    Ui::reportNetworkReturned();
    Ui::settle();
    EXPECT_EQ(server.requests("/user/chat/object").size(), 1) << "Nothing more is due";
}

TEST_F(ButlerListTest, TheMemberIsSignedOutWhenTheServerRefusesItOrHasNone)
{
    signIn();
    server.refuse("/user/chat/object", 1003);
    returnToForeground();
    EXPECT_TRUE(Ui::screen<LoginAndRegistViewController>());
    EXPECT_EQ(StatusOverlay::shared().text(), "获取管家失败");

    signIn();
    server.succeed("/user/chat/object", QJsonArray());
    returnToForeground();
    EXPECT_TRUE(Ui::screen<LoginAndRegistViewController>());
    EXPECT_EQ(StatusOverlay::shared().text(), "获取管家失败");

    returnToForeground();
    EXPECT_EQ(server.requests("/user/chat/object").size(), 2);
}

TEST_F(ButlerListTest, ASendWithoutAButlerSignsTheMemberOutAndCallsNobodyBack)
{
    signIn({{"toUserIds", QJsonArray()}});
    const auto unexpected = [] { ADD_FAILURE(); };
    MRCIM::shareManager().sendMsgTxt("有人吗", {{qApp, unexpected}, {qApp, unexpected}});
    Ui::waitForScreen<LoginAndRegistViewController>();
}
