#include "platform/net/Reachability.h"
#include "support/ChatClientTest.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

using testing::ElementsAre;

namespace {

class ChatConnection : public ChatClientTest {
protected:
    ChatConnection() { Reachability::shared().startMonitoring(); }
};

TEST_F(ChatConnection, TakesOnlyThePresentTokenAndOnlyOverVerifiedTls)
{
    EXPECT_EQ(connectClient(), "connected as 1001");

    Settings::current().caFile.clear();
    Clock::setPaused(true);
    startConnecting();
    const int tried = line.connectionsTried();
    EXPECT_TRUE(Ui::waitUntil([&] {
        Clock::advance(1s);
        return line.connectionsTried() > tried + 2;
    }));
    EXPECT_EQ(connection, "") << "An unverified server is never talked to, and never refuses";
    EXPECT_EQ(client.status(), ConnectionStatus::Connecting);

    Clock::setPaused(false);
    Settings::current().caFile = sandbox.settings().caFile;
    sandbox.post("/1.0/user/logout", {{"userId", "1001"}, {"token", token}});
    EXPECT_EQ(connectClient(), "token incorrect");
    EXPECT_EQ(client.status(), ConnectionStatus::SignedOut);
}

TEST_F(ChatConnection, KeepsTryingAServerThatIsDownOrSaysNothingFromTheStart)
{
    const std::pair<const char*, void (Relay::*)(bool)> faults[] = {{"down", &Relay::setDown},
                                                                    {"silent", &Relay::setSilent}};
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        Clock::setPaused(true);
        (line.*fault)(true);
        startConnecting();
        const int tried = line.connectionsTried();
        ASSERT_TRUE(Ui::waitUntil([&] {
            Clock::advance(1s);
            return line.connectionsTried() > tried + 2;
        }));
        EXPECT_EQ(connection, "");
        EXPECT_EQ(client.status(), ConnectionStatus::Connecting);

        (line.*fault)(false);
        line.cut(); // Ends an attempt that the silence holds.
        Clock::setPaused(false);
        // Each report cuts short the wait before the next attempt, but never ends one that is under way.
        EXPECT_TRUE(Ui::waitUntil([this] {
            Ui::reportNetworkReturned();
            return !connection.isEmpty();
        }));
        EXPECT_EQ(connection, "connected as 1001");
        EXPECT_EQ(send(TextContent(name)), 0);
    }
}

TEST_F(ChatConnection, IsSimplyUnavailableWithoutAServer)
{
    Settings::current().chatServer.clear();
    const Callback<> unexpected{this, [] { ADD_FAILURE() << "The connection called back"; }};
    client.connectWithToken("1001", token, {{this, unexpected}, {this, unexpected}});
    EXPECT_EQ(send(TextContent("你好")), ChatError::NotConnected);
    Clock::advance(5min);
}

TEST_F(ChatConnection, YieldsToASecondDeviceAndDoesNotComeBack)
{
    connectClient();
    QList<ConnectionStatus> statuses;
    client.setStatusHandler({this, [&](ConnectionStatus status) { statuses += status; }});

    XmppLink secondDevice;
    secondDevice.start({sandbox.settings().chatServer, "1001@members.localhost/phone",
                        sandbox.signIn(DemoCards::complete)["token"], sandbox.settings().caFile});
    ASSERT_TRUE(Ui::waitUntil(
        [&] { return secondDevice.isOpen() && statuses.contains(ConnectionStatus::SignedInElsewhere); }));
    Clock::advance(5min);
    staff.say("给第二台设备");
    EXPECT_EQ(line.connectionsTried(), 1);
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(ChatConnection, LearnsAfterADropThatItsTokenWasReplaced)
{
    connectClient();
    sandbox.signIn(DemoCards::complete);
    line.cut();
    EXPECT_TRUE(Ui::waitUntil([this] { return connection == "token incorrect"; }));
}

TEST_F(ChatConnection, BacksOffWhileDownAndCatchesUpAfterwards)
{
    staff.say("登录之前");
    connectClient();
    ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
    EXPECT_TRUE(announced[0].isHistory) << "A new store is first filled with the past";
    EXPECT_THAT(textsUpToNow(), ElementsAre("登录之前"));

    Clock::setPaused(true);
    line.setDown(true);
    line.cut();
    ASSERT_TRUE(waitForStatus(ConnectionStatus::Connecting));
    for (int second = 0; second < 20; ++second) {
        Clock::advance(1s);
        staff.say(QString::number(second));
    }
    EXPECT_THAT(line.connectionsTried(), testing::AllOf(testing::Gt(2), testing::Le(8)));

    line.setDown(false);
    Clock::setPaused(false);
    EXPECT_EQ(send(TextContent("还在吗")), 0) << "A send does not wait out the back-off";
    ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
    EXPECT_FALSE(announced[0].isHistory);
    const QStringList missed = textsUpToNow();
    ASSERT_EQ(missed.size(), 20);
    EXPECT_EQ(missed.first() + missed.last(), "019");
}

TEST_F(ChatConnection, HearsTheButlerWithinTwoMinutesThoughTheConnectionHangs)
{
    connectClient();
    EXPECT_THAT(textsUpToNow(), testing::IsEmpty());
    Clock::setPaused(true);
    const Clock::Duration hung = Clock::elapsed();
    line.hangOpenConnections();
    staff.say("您还在吗");

    // The clock stands still while a new connection is made, which takes real time.
    while (client.status() == ConnectionStatus::Connected && Clock::elapsed() - hung < 2min)
        Clock::advance(1s);
    Clock::advance(1s);
    ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
    EXPECT_LE(Clock::elapsed() - hung, 2min);
    EXPECT_EQ(textOf(announced[0]), "您还在吗");
    EXPECT_EQ(line.connectionsTried(), 2);
}

TEST_F(ChatConnection, WhatTheArchiveHeldWhenANewStoreFirstMetItIsThePastHoweverTheConnectionsFall)
{
    constexpr int past = 300; // More than a page of the archive.
    QString stanzas;
    for (int number = 0; number < past; ++number)
        stanzas += staff.text(QString::number(number));
    staff.send(stanzas);
    // The first catch-up is cut short, and the member leaves before any other has reached the end.
    line.cutAfter(60'000);
    Clock::setPaused(true);
    EXPECT_EQ(connectClient(), "connected as 1001");
    ASSERT_TRUE(waitForStatus(ConnectionStatus::Connecting));
    ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
    client.logout();

    staff.say("您不在的时候");
    Clock::setPaused(false);
    connectClient();
    ASSERT_TRUE(Ui::waitUntil([this] { return announced.size() == past + 1; }));
    EXPECT_EQ(line.cuts(), 1);
    EXPECT_TRUE(std::all_of(announced.begin(), announced.end() - 1, std::mem_fn(&ChatMessage::isHistory)));
    EXPECT_EQ(textOf(announced[past - 1]), QString::number(past - 1));
    EXPECT_EQ(textOf(announced.last()), "您不在的时候");
    EXPECT_FALSE(announced.last().isHistory);
}

TEST_F(ChatConnection, OnANewDeviceWhatCameAfterTheStoreWasMadeIsNewsHoweverTheFirstSessionEnded)
{
    const std::pair<const char*, std::function<void()>> firstSessions[] = {
        {"it never reached the server",
         [this] {
             line.setDown(true);
             const int tried = line.connectionsTried();
             startConnecting();
             ASSERT_TRUE(Ui::waitUntil([&] { return line.connectionsTried() > tried; }));
         }},
        {"it never heard the archive",
         [this] {
             // Silent from the moment the stream is open, so that the archive never gets the first question.
             client.connectWithToken(DemoCards::complete.id, token,
                                     {{this, [this] { line.setSilent(true); }}, {}});
             ASSERT_TRUE(waitForStatus(ConnectionStatus::Connected));
         }},
    };
    for (const auto& [description, firstSession] : firstSessions) {
        const QString name = description;
        SCOPED_TRACE(description);
        // The first session was a minute ago: the chat server stamps its archive in whole seconds.
        Clock::setNow(Clock::now().addSecs(-60));
        firstSession();
        client.logout();
        Clock::setNow(Clock::now().addSecs(60));
        line.setDown(false);
        line.setSilent(false);

        staff.say(name);
        connectClient();
        ASSERT_TRUE(Ui::waitUntil([&] { return !announced.isEmpty() && textOf(announced.last()) == name; }));
        EXPECT_FALSE(announced.last().isHistory);

        // The next case starts on another new device.
        client.logout();
        announced.clear();
        ASSERT_TRUE(QDir(QFileInfo(storePath()).path()).removeRecursively());
    }
}

TEST_F(ChatConnection, FailsASendWithinSecondsWhenNothingAnswers)
{
    connectClient();
    Clock::setPaused(true);
    line.setSilent(true);
    const qint64 unanswered = startSend(TextContent("石沉大海"));
    EXPECT_EQ(client.message(unanswered)->status, ChatMessage::Status::Sending);
    Clock::advance(8s);
    EXPECT_EQ(client.status(), ConnectionStatus::Connecting);

    const qint64 unconnected = startSend(TextContent("没有连接"));
    Clock::advance(8s);
    ASSERT_TRUE(Ui::waitUntil([this] { return outcomes.size() == 2; }));
    EXPECT_THAT(outcomes.values(), ElementsAre(ChatError::TimedOut, ChatError::NotConnected));
    EXPECT_EQ(client.message(unanswered)->status, ChatMessage::Status::Failed);
    EXPECT_EQ(client.message(unconnected)->status, ChatMessage::Status::Failed);

    line.cut();
    line.setSilent(false);
    connectClient();
    EXPECT_EQ(send(TextContent("恢复了")), 0);
    ASSERT_TRUE(Ui::waitUntil([this] { return !staff.received().isEmpty(); }));
    EXPECT_EQ(staff.received().first().body, "恢复了") << "A failed message stays unsent";
}

} // namespace
