#pragma once

#include "platform/chat/Contents.h"
#include "platform/chat/MessagingClient.h"
#include "support/Relay.h"
#include "support/Staff.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

/// The messaging client alone, against the sandbox's chat server, over a line that can be cut.
class ChatClientTest : public testing::Test, public QObject {
protected:
    ChatClientTest();
    ~ChatClientTest() override;

    /// Starts to connect; `connection` gets the outcome: "connected as …" or "token incorrect".
    void startConnecting();
    /// Connects and waits for the outcome.
    QString connectClient();
    /// Sends and waits for the outcome: 0, or the error code.
    int send(const MessageContent& content, const QString& targetId = "b1");
    /// Starts a send; `outcomes` gets its result under the id that is returned.
    qint64 startSend(const MessageContent& content, const QString& targetId = "b1");
    [[nodiscard]] bool waitForStatus(ConnectionStatus status) const;
    /// Has the butler say a last word, and gives the texts that were announced before it.
    QStringList textsUpToNow();

    static QString storePath();
    static QString textOf(const ChatMessage& message);

    SandboxProcess sandbox;
    Staff staff{sandbox};
    Relay line{sandbox.settings().chatServer};
    MessagingClient& client = MessagingClient::shared();
    QString token = sandbox.signIn(DemoCards::complete)["token"];

    QString connection; ///< The latest outcome of connecting.
    QList<ChatMessage> announced;
    QMap<qint64, int> outcomes;
};
