#include "platform/core/Files.h"
#include "platform/net/Reachability.h"
#include "support/ChatClientTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <unistd.h>

namespace {

constexpr int rounds = 20;
constexpr int perRound = 50;
constexpr int roundOfDeath = 9;
constexpr auto phoneVariable = "SILKORBIT_TEST_PHONE";
constexpr char networkReturned = 'N';

void sendRound(int round)
{
    for (int number = round * perRound; number < (round + 1) * perRound; ++number) {
        const QString text = QString::number(number);
        MessagingClient::shared().sendMessage("b1", TextContent(text), text, {});
    }
}

/// The member's phone as a process that can be killed. Each byte of its input is a round to send, or news
/// that the network has returned.
[[noreturn]] void runPhone(const QStringList& arguments)
{
    QString error;
    Settings::current() = *Settings::read(arguments[0], error);
    Settings::current().chatServer = arguments[1];
    Files::setHome(arguments[2]);
    Reachability::shared().startMonitoring();
    MessagingClient::shared().initWithAppKey(Settings::current().RCIMAppKey);
    MessagingClient::shared().connectWithToken(DemoCards::complete.id, arguments[3], {});

    const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        if (char byte = 0; read(STDIN_FILENO, &byte, 1) != 1)
            QCoreApplication::quit();
        else if (byte == networkReturned)
            Ui::reportNetworkReturned();
        else
            sendRound(byte);
    });
    _exit(QCoreApplication::exec());
}

class ChatEndurance : public ChatClientTest {
public:
    ChatEndurance() { Reachability::shared().startMonitoring(); }

    /// The test starts this program a second time, to play the phone.
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsSet(phoneVariable))
            runPhone(qEnvironmentVariable(phoneVariable).split('\n'));
    }

protected:
    static QStringList texts(const QString& condition)
    {
        Sqlite store(storePath());
        QStringList texts;
        const QString sql = "SELECT CAST(content AS TEXT) ->> 'text' FROM RCT_MESSAGE WHERE %1 ORDER BY id";
        for (auto row = store.query(sql.arg(condition)); row.nextRow();)
            texts += row.text(0);
        return texts;
    }

    static qsizetype count(const QString& condition) { return texts(condition).size(); }

    void startPhone()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            phoneVariable,
            QStringList{sandbox.configFile(), line.address(), Files::home(), token}.join('\n'));
        environment.insert("TMPDIR", Files::home());
        m_phone.setProcessEnvironment(environment);
        m_phone.setProcessChannelMode(QProcess::ForwardedChannels);
        m_phone.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ChatEndurance.*"});
        // It is connected once it has passed over this one.
        staff.send(staff.chat("b1", "unknown", "{}"));
        ASSERT_TRUE(Ui::waitUntil([] {
            return QFile::exists(storePath() + "-wal")
                   && Sqlite(storePath()).query("SELECT * FROM ARCHIVE_POSITION").nextRow();
        }));
    }

    void play(int round)
    {
        const int total = (round + 1) * perRound;
        QString stanzas;
        for (int number = total - perRound; number < total; ++number)
            stanzas += staff.text(QString::number(number));

        line.setSilent(round == roundOfDeath);
        line.cutAfter(500 + round * 1000);
        if (round <= roundOfDeath)
            m_phone.putChar(char(round));
        else
            sendRound(round);
        staff.send(stanzas);
        if (round == roundOfDeath)
            killPhone(total);
        // Twenty drops in quick succession would wait out a long back-off, which a new network cuts short.
        ASSERT_TRUE(Ui::waitUntil([&] {
            if (round < roundOfDeath)
                m_phone.putChar(networkReturned);
            else
                Ui::reportNetworkReturned();
            return line.cuts() > round && count("status = 3") >= total;
        }));
    }

    /// Kills it with a whole round still sending; this process then carries on with its store.
    void killPhone(int total)
    {
        ASSERT_TRUE(Ui::waitUntil([&] { return count("status != 3") == total; }));
        m_phone.kill();
        m_phone.waitForFinished();
        const QStringList sending = texts("status = 0");
        EXPECT_GE(sending.size(), perRound);

        line.setSilent(false);
        line.cutAfter(-1);
        connectClient();
        line.cutAfter(5000);
        EXPECT_THAT(texts("status = 1"), testing::IsSupersetOf(sending));
    }

    void checkWhatTheButlerGot()
    {
        ASSERT_EQ(send(TextContent("end")), 0);
        ASSERT_TRUE(Ui::waitUntil([this] { return staff.received().last().body == "end"; }));
        QStringList got;
        for (const Staff::Received& message : staff.received())
            got += message.body;
        EXPECT_EQ(got.removeDuplicates(), 0);
        const QStringList confirmed = texts("status = 2");
        EXPECT_GT(confirmed.size(), perRound);
        for (const QString& text : confirmed)
            EXPECT_TRUE(got.contains(text)) << text.toStdString();
    }

    QProcess m_phone;
};

TEST_F(ChatEndurance, AThousandMessagesEachWaySurviveTwentyCutsAndAKill)
{
    startPhone();
    for (int round = 0; round < rounds && !HasFailure(); ++round)
        play(round);
    ASSERT_TRUE(Ui::waitUntil([] { return count("status = 0") == 0; }));
    EXPECT_EQ(line.cuts(), rounds);

    QStringList expected;
    for (int number = 0; number < rounds * perRound; ++number)
        expected += QString::number(number);
    EXPECT_EQ(texts("status = 3"), expected);
    EXPECT_EQ(texts("status != 3"), expected);
    checkWhatTheButlerGot();
}

} // namespace
