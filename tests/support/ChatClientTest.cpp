#include "support/ChatClientTest.h"

#include <QUuid>

ChatClientTest::ChatClientTest()
{
    Settings::current() = sandbox.settings();
    Settings::current().chatServer = line.address();
    client.initWithAppKey(sandbox.settings().RCIMAppKey);
    client.setReceiveHandler({this, [this](const ChatMessage& message, int) { announced += message; }});
}

ChatClientTest::~ChatClientTest()
{
    client.logout();
}

void ChatClientTest::startConnecting()
{
    connection.clear();
    client.connectWithToken(DemoCards::complete.id, token,
                            {{this, [this](const QString& userId) { connection = "connected as " + userId; }},
                             {this, [this] { connection = "token incorrect"; }}});
}

QString ChatClientTest::connectClient()
{
    startConnecting();
    EXPECT_TRUE(Ui::waitUntil([this] { return !connection.isEmpty(); }));
    return connection;
}

int ChatClientTest::send(const MessageContent& content, const QString& targetId)
{
    const qint64 messageId = startSend(content, targetId);
    EXPECT_TRUE(Ui::waitUntil([&] { return outcomes.contains(messageId); }));
    return outcomes.value(messageId, -1);
}

qint64 ChatClientTest::startSend(const MessageContent& content, const QString& targetId)
{
    const auto note = [this](int code, qint64 messageId) {
        EXPECT_FALSE(messageId >= 0 && outcomes.contains(messageId)) << "A send was answered twice";
        outcomes[messageId] = code;
    };
    const auto* text = dynamic_cast<const TextContent*>(&content);
    return client.sendMessage(targetId, content, text ? text->text : content.objectName(),
                              {{this, std::bind_front(note, 0)}, {this, note}});
}

bool ChatClientTest::waitForStatus(ConnectionStatus status) const
{
    return Ui::waitUntil([&] { return client.status() == status; });
}

QStringList ChatClientTest::textsUpToNow()
{
    const QString lastWord = QUuid::createUuid().toString();
    staff.say(lastWord);
    const auto isSaid = [&] { return !announced.isEmpty() && textOf(announced.last()) == lastWord; };
    EXPECT_TRUE(Ui::waitUntil(isSaid));
    QStringList texts;
    for (const ChatMessage& message : std::exchange(announced, {}))
        texts += textOf(message);
    texts.removeAll(lastWord);
    return texts;
}

QString ChatClientTest::storePath()
{
    return MessagingClient::storePath(Settings::current().RCIMAppKey, DemoCards::complete.id);
}

QString ChatClientTest::textOf(const ChatMessage& message)
{
    const auto* content = message.contentAs<TextContent>();
    return content ? content->text : '<' + message.content->objectName() + '>';
}
