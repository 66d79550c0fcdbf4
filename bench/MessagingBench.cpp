#include "ChatVc/ChatViewController.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "Measure.h"
#include "foundation/account/UserModel.h"
#include "messaging/MRCIM.h"
#include "messaging/Mbulter.h"
#include "platform/chat/MessagingClient.h"
#include "support/ChatTest.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <ctime>

namespace {

constexpr int backlog = 1000;
constexpr int rounds = 15;
constexpr int pagesPerRound = 21;
constexpr int idleMs = 10'000;

/// Opens the store of the member whose id is the number of messages in it.
void openStore(int messages)
{
    UserModel::shareManager().idMine = QString::number(messages);
    MessagingClient::shared().connectWithToken(QString::number(messages), "token", {});
}

/// Three butlers took turns at it, after the manager had written the first twenty messages and no more.
void fillStore(int messages)
{
    openStore(messages);
    Sqlite store(MessagingClient::storePath(Settings::current().RCIMAppKey, QString::number(messages)));
    const QString text = R"({"text":"好的，已为您订好今晚七点的位子。","extra":"{\"staffType\":1}"})";
    ASSERT_TRUE(store.run(R"(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?1),
        partners AS (SELECT n, IIF(n <= 20, 'm1', 'b' || (1 + n / 7 % 3)) AS partner FROM numbers)
        INSERT INTO RCT_MESSAGE SELECT n, partner, partner, n, 3, n, n, 'text', ?2 FROM partners)",
                          {messages, text}));
}

/// The two stores take turns, so that both meet the same load.
void comparePages(const QString& name, TargetType kind)
{
    Mbulter::shareMbulterManager().setTargetTypeNow(kind);
    std::map<int, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (const int messages : {1'000'000, 1000}) {
            openStore(messages);
            times[messages].push_back(medianMilliseconds(pagesPerRound, [] {
                MRCIM::shareManager().setIdOldestMsg(MRCIM::noOldestMsg);
                EXPECT_EQ(MRCIM::shareManager().getChatHistroy().size(), 10);
            }));
        }
    }
    for (auto& [messages, values] : times)
        std::ranges::sort(values);
    reportRatio(name, times[1'000'000][rounds / 2], times[1000][rounds / 2], "ms", 2);
}

TEST(History, Page)
{
    QTcpServer silentServer;
    silentServer.listen(QHostAddress::LocalHost);
    Settings::current() = {.RCIMAppKey = "bench",
                           .chatServer = QString("127.0.0.1:%1").arg(silentServer.serverPort()),
                           .chatMemberDomain = "members.localhost",
                           .chatStaffDomain = "staff.localhost"};
    MessagingClient::shared().initWithAppKey("bench");
    for (const char* id : {"m1", "b1", "b2", "b3"}) {
        Bulter butler;
        butler.targetId = id;
        butler.type = qint64(id[0] == 'm' ? TargetType::Manager : TargetType::Normal);
        Mbulter::shareMbulterManager().arrBulterNow = {butler};
        Mbulter::shareMbulterManager().setTargetTypeNow(TargetType(butler.type));
    }
    fillStore(1000);
    fillStore(1'000'000);

    comparePages("history: a page, 1,000,000 messages against 1,000", TargetType::Normal);
    comparePages("history: the same when the kind's only messages are the oldest", TargetType::Manager);
    MessagingClient::shared().logout();
}

class Messaging : public ChatTest {
protected:
    Messaging()
    {
        usesWebEngine = false;
        signIn();
        Ui::waitForReplies();
    }

    /// While the member was away, the butler wrote a thousand times.
    double longestStallUnderBacklog(const std::function<bool()>& takenIn)
    {
        QString stanzas;
        for (int number = 0; number < backlog; ++number)
            stanzas += staff.text(QString("第%1条留言").arg(number));
        MessagingClient& client = MessagingClient::shared();
        client.logout();
        staff.send(stanzas);

        const UserModel& member = UserModel::shareManager();
        return longestStall([&] { client.connectWithToken(member.id, member.token, {}); }, takenIn);
    }
};

TEST_F(Messaging, Backlog)
{
    const double stall =
        longestStallUnderBacklog([] { return MessagingClient::shared().message(backlog).has_value(); });
    reportLimit("messaging: longest stall under a backlog of 1,000", stall, "ms", 100);
}

/// The open chat shows each message as it is taken in.
TEST_F(Messaging, BacklogInChat)
{
    openChat();
    Ui::waitForReplies();
    const int before = chat().transcript()->list().nbOfMsg();
    const double stall = longestStallUnderBacklog(
        [before] { return chat().transcript()->list().nbOfMsg() == before + backlog; });
    reportLimit("messaging: the same, with the chat open", stall, "ms", 100);
}

TEST_F(Messaging, Idle)
{
    QEventLoop loop;
    QTimer::singleShot(idleMs, &loop, &QEventLoop::quit);
    QElapsedTimer watch;
    watch.start();
    const std::clock_t before = std::clock();
    loop.exec();
    const double busyMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;

    EXPECT_EQ(MessagingClient::shared().status(), ConnectionStatus::Connected);
    reportLimit("messaging: share of a core, connected and idle", 100 * busyMs / double(watch.elapsed()), "%",
                1);
}

} // namespace
