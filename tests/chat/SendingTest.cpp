#include "ChatVc/ChatViewController.h"
#include "ChatVc/View/PictureChatCell.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/MUpToFile.h"
#include "foundation/util/SharedValues.h"
#include "platform/chat/MessagingClient.h"
#include "shell/AppDelegate.h"
#include "support/ChatTest.h"
#include "support/Relay.h"

#include <QFile>
#include <QLabel>

/// The line to the chat server can be cut, and the test answers for the object store.
class SendingTest : public ChatTest {
protected:
    SendingTest()
    {
        Settings::current().chatServer = line.address();
        Settings::current().uploadURL = store.url() + "/upload";
        store.hold("/upload");
    }

    Exchange upload(int number) const { return store.waitForRequest("/upload", number); }
    static void accept(const Exchange& upload, const QByteArray& key)
    {
        upload.respond(R"({"key":")" + key + R"("})");
    }

    static void waitForLine(ConnectionStatus status)
    {
        ASSERT_TRUE(Ui::waitUntil([status] { return MessagingClient::shared().status() == status; }));
    }

    Relay line{sandbox.settings().chatServer};
    ScriptedServer store;
};

TEST_F(SendingTest, WithoutANetworkEveryKindFailsAndKeepsItsContentForAResend)
{
    openChat();
    store.on("/upload", [](const Exchange& exchange) { exchange.respondRaw({}); });
    line.setDown(true);
    line.cut();
    waitForLine(ConnectionStatus::Connecting);

    sendText("今晚七点，两位");
    chat().finishImagesPick({photo({400, 300})});
    chat().finishVoice({"the clip", 3.7});
    chat().sendLocation(photo({262, 150}, Qt::lightGray), "云锦路 88 号澜星中心", {31.25, 121.5});
    ASSERT_TRUE(Ui::waitUntil([] { return transcript().size() == 4; }));
    Ui::waitForReplies();
    Clock::advance(10s);
    expectTranscript({">今晚七点，两位!", ">[picture]!", ">[voice]!", ">[place]!"});
    EXPECT_EQ(MUpToFile::isNeedRequestToGetUptoken(), "");
    screenshot("chat-failed");

    closeChat();
    line.setDown(false);
    store.respond("/upload", R"({"key":"i/again"})");
    Clock::advance(20s);
    waitForLine(ConnectionStatus::Connected);
    openChat();
    EXPECT_EQ(transcript().filter("!").size(), 4);
    for (int index = 0; index < 4; ++index) {
        Ui::tap(cell(index).findChild<QWidget*>("resendButton"));
        waitForStaff(index + 1);
    }
    expectTranscript({">今晚七点，两位", ">[picture]", ">[voice]", ">[place]"});

    const QList<Staff::Received>& received = staff.received();
    ASSERT_EQ(received.size(), 4);
    EXPECT_EQ(received[0].content["text"], "今晚七点，两位");
    EXPECT_EQ(received[1].content["key"], "i/again");
    EXPECT_EQ(received[2].content, (QJsonObject{{"url", "i/again"}, {"duration", 3}}));
    EXPECT_TRUE(store.requests().last().body.contains("the clip"));
    EXPECT_EQ(received[3].content["latitude"], 31.25);
}

TEST_F(SendingTest, AFailedMessageThatReachedTheButlerLosesItsMarkWhenTheConnectionIsBack)
{
    openChat();
    // Once this has come, the server's next word is the confirmation.
    staff.say("您好");
    ASSERT_TRUE(Ui::waitUntil([] { return transcript() == QStringList{"您好"}; }));
    Clock::setPaused(true);
    line.cutAfter(0);
    sendText("收到了吗");
    ASSERT_TRUE(Ui::waitUntil([] { return transcript() == QStringList{"您好", ">收到了吗!"}; }));
    EXPECT_EQ(waitForStaff(1)[0].content["text"], "收到了吗");

    Clock::advance(1s);
    ASSERT_TRUE(Ui::waitUntil([] { return transcript() == QStringList{"您好", ">收到了吗"}; }));
    screenshot("chat-found-in-archive");
    closeChat();
    openChat();
    expectTranscript({"您好", ">收到了吗"});
}

TEST_F(SendingTest, AMessageTurnedAwayAfterItsConfirmationShowsItsMarkAtOnce)
{
    openChat();
    sendText("请转告经理");
    const Staff::Received sent = waitForStaff(1)[0];
    ASSERT_TRUE(Ui::waitUntil([] { return transcript() == QStringList{">请转告经理"}; }));

    staff.send(staff.bounce(sent));
    ASSERT_TRUE(Ui::waitUntil([] { return transcript() == QStringList{">请转告经理!"}; }));
    screenshot("chat-turned-away");
    closeChat();
    openChat();
    expectTranscript({">请转告经理!"});
}

TEST_F(SendingTest, AResultFindsItsBubbleAfterRowsHaveMoved)
{
    signIn();
    for (int count = 0; count < 12; ++count)
        staff.say("旧");
    ASSERT_TRUE(Ui::waitUntil([] { return UserModel::msgUnreadBulterNormal() == 12; }));
    openChat();
    chat().finishImagesPick({photo({300, 400})});
    const Exchange first = upload(1);
    chat().finishImagesPick({photo({400, 300})});
    const Exchange second = upload(2);
    EXPECT_TRUE(Ui::find<QLabel>("uploadPercent")->text().endsWith('%'));

    pullHistory();
    choose(3, "删除");
    second.respond("", 500);
    accept(first, "i/first");
    expectTranscript(QStringList(11, "旧") + QStringList{">[picture]", ">[picture]!"});
    EXPECT_FALSE(cell(-1).findChild<QWidget*>("uploadPercent")->isVisible());
}

TEST_F(SendingTest, APictureGoesToWhomItWasMeantForAfterTheChatHasClosed)
{
    openChat();
    Ui::tap("managerButton");
    Ui::tap("summonButton");
    Ui::settle();
    chat().finishImagesPick({QImage(), photo({40, 30})});
    const Exchange held = upload(1);
    closeChat();
    EXPECT_EQ(transcript(), QStringList());
    closeChat();

    accept(held, "i/private");
    EXPECT_EQ(waitForStaff(1).first().to, "m1");
    EXPECT_EQ(store.requests().size(), 1);
}

TEST_F(SendingTest, APictureThatWasDeletedOrOutlivedItsSessionIsNeverSent)
{
    openChat();
    chat().finishImagesPick({photo({400, 300})});
    const Exchange deleted = upload(1);
    const QString file = localMediaPathForMessage(row(0).msgId, false);
    ASSERT_TRUE(QFile::exists(file));
    choose(0, "删除");
    EXPECT_FALSE(QFile::exists(file));
    accept(deleted, "i/deleted");
    Ui::waitForReplies();

    chat().finishImagesPick({photo({400, 300})});
    const Exchange outlived = upload(2);
    AppDelegate::shared()->loginOutUnexpected({});
    accept(outlived, "i/outlived");
    Ui::waitForReplies();

    openChat();
    sendText("在吗");
    expectTranscript({">[picture]!", ">在吗"});
    EXPECT_EQ(waitForStaff(1).first().type, "text");
}

TEST_F(SendingTest, AResendGoesToTheButlerWhoHasTakenOver)
{
    openChat();
    chat().finishVoice({"the clip", 2});
    upload(1).respond("", 500);
    staff.say("我来接手", "b2");
    expectTranscript({">[voice]!", "我来接手"});

    choose(0, "重发");
    EXPECT_TRUE(upload(2).body.contains("the clip"));
    accept(upload(2), "i/clip");
    expectTranscript({"我来接手", ">[voice]"});
    EXPECT_EQ(waitForStaff(1).first().to, "b2");
}

TEST_F(SendingTest, WithoutAChatServiceAMessageIsMarkedFailed)
{
    Settings::current().chatServer.clear();
    openChat();
    sendText("有人吗");
    chat().finishImagesPick({photo({400, 300})});
    expectTranscript({">有人吗!", ">[picture]!"});
    choose(0, "重发");
    expectTranscript({">[picture]!", ">有人吗!"});
}
