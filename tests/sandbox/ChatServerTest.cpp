#include "platform/core/Files.h"
#include "support/ChatClientTest.h"

#include <QTcpSocket>

#include <csignal>

namespace {

using ChatServer = ChatClientTest;

bool isListening(const QString& server)
{
    QTcpSocket socket;
    socket.connectToHost(server.section(':', 0, 0), server.section(':', 1).toUShort());
    return socket.waitForConnected();
}

TEST_F(ChatServer, EndsWithTheSandboxAndKeepsAccountsAndMessagesOverARestart)
{
    staff.say("重启之前");
    ASSERT_TRUE(isListening(sandbox.settings().chatServer));
    EXPECT_EQ(sandbox.stop(), 0);
    EXPECT_FALSE(isListening(sandbox.settings().chatServer));

    sandbox.start();
    Settings::current() = sandbox.settings();
    EXPECT_EQ(connectClient(), "connected as 1001");
    EXPECT_THAT(textsUpToNow(), testing::ElementsAre("重启之前"));

    const int processId = Files::read(sandbox.path("lock"))->split('\n').first().toInt();
    ASSERT_GT(processId, 1);
    kill(processId, SIGKILL);
    EXPECT_TRUE(Ui::waitUntil([this] { return !isListening(sandbox.settings().chatServer); }));
}

} // namespace
