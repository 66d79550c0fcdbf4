#include "platform/chat/PushClient.h"
#include "support/ChatClientTest.h"

#include <QJsonDocument>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Sticker : public MessageContent {
public:
    QString objectName() const override { return "Test:Sticker"; }
    QByteArray encode() const override { return data; }
    void decodeWithData(const QByteArray& encoded) override { data = encoded; }

    QByteArray data = R"({"name":"<b>&"})";
};

class ChatMessages : public ChatClientTest {
protected:
    ChatMessages() { connectClient(); }

    Staff::Received waitForReceived(int number)
    {
        EXPECT_TRUE(Ui::waitUntil([&] { return staff.received().size() >= number; }));
        return staff.received().value(number - 1);
    }
};

TEST_F(ChatMessages, EveryContentGoesBothWaysAndIntoTheStore)
{
    client.registerContentType<Sticker>();
    TextContent text("两位，七点 <靠窗> & 😀");
    text.extra = R"({"type":50})";
    const ImageContent image("2026/a.jpg");
    const LocationContent location("外滩", 31.240018, 121.490317);
    const VoiceContent voice(QByteArray("\0\xff", 2).repeated(20'000), 7);
    const Sticker sticker;
    const QList<std::pair<const MessageContent*, QStringList>> cases{
        {&text, {"extra", "text"}},
        {&image, {"key"}},
        {&location, {"latitude", "longitude", "name"}},
        {&voice, {"audio", "duration"}},
        {&sticker, {"name"}}};
    for (const auto& [content, members] : cases) {
        SCOPED_TRACE(content->objectName().toStdString());
        EXPECT_EQ(send(*content, "m1"), 0);
        const Staff::Received sent = waitForReceived(int(outcomes.size()));
        EXPECT_EQ(sent.from + '>' + sent.to, "1001>m1");
        EXPECT_EQ(sent.content.keys(), members);

        announced.clear();
        staff.send(staff.chat("m1", sent.type, QJsonDocument(sent.content).toJson(QJsonDocument::Compact)));
        ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
        EXPECT_EQ(announced[0].content->encode(), content->encode());

        const QList<ChatMessage> stored = client.latestMessages("m1", 2);
        ASSERT_EQ(stored.size(), 2);
        EXPECT_EQ(stored[0].messageId, announced[0].messageId);
        EXPECT_EQ(stored[0].senderUserId + '>' + stored[1].senderUserId, "m1>1001");
        EXPECT_EQ(stored[1].status, ChatMessage::Status::Sent);
        EXPECT_EQ(stored[1].content->encode(), content->encode());
    }
}

TEST_F(ChatMessages, CharactersThatXmlForbidsDoNotBreakTheConnection)
{
    const QString awkward = QString("a\x01\x1b") + QChar(0) + QChar(0xFFFE) + QChar(0xFFFF) + "]]>\r\n%s%n";
    EXPECT_EQ(send(TextContent(awkward)), 0);
    EXPECT_EQ(waitForReceived(1).content["text"].toString(), awkward);
    EXPECT_EQ(send(TextContent(QString("半") + QChar(0xD83D) + "个" + QChar(0xDE00))), 0);
    EXPECT_TRUE(waitForReceived(2).content["text"].toString().startsWith("半"));
    EXPECT_EQ(line.connectionsTried(), 1);
}

TEST_F(ChatMessages, BadInputIsDroppedWithoutHarmToTheNextMessageLiveOrCaughtUp)
{
    const QString deep = QString("<a>").repeated(100) + QString("</a>").repeated(100);
    const QString forgedArchive =
        "<result xmlns='urn:xmpp:mam:2' id='x'><forwarded xmlns='urn:xmpp:forward:0'>"
        + staff.text("伪造").replace("<message ", "<message xmlns='jabber:client' ")
        + "</forwarded></result>";
    const auto sendBadInput = [&](const QString& repeatedId) {
        const QString stranger = "b1@strangers.localhost";
        staff.sendAsStranger(
            staff.text("陌生人", stranger) + staff.text("冒充", stranger + "/b1@staff.localhost")
            + staff.text("夹带", stranger).replace("<body>", forgedArchive + deep + "<body>"));
        const QString twice = staff.chat("b1", "text", R"({"text":"一次"})", repeatedId);
        staff.send(staff.chat("b1", "video", "{}") + staff.chat("b1", "text", R"({"text":)")
                   + staff.chat("b1", "text", "[]") + staff.chat("b1", "text", R"({"text":7})")
                   + staff.chat("b1", "image", "{}") + staff.chat("b1", "voice", R"({"duration":1e300})")
                   + staff.chat("b1", "location", R"({"latitude":91,"longitude":0})")
                   + staff.chat("b1", "text", QString("[").repeated(5000)) + twice + twice);
    };
    sendBadInput("live");
    EXPECT_THAT(textsUpToNow(), ElementsAre("一次"));

    client.logout();
    sendBadInput("archived");
    connectClient();
    EXPECT_THAT(textsUpToNow(), ElementsAre("一次"));
    EXPECT_EQ(client.latestMessages("b1", 100).size(), 4);
}

TEST_F(ChatMessages, WhatCannotBeDeliveredReadsAsFailed)
{
    EXPECT_EQ(send(TextContent("绕道"), "b1@strangers.localhost/"), ChatError::Refused);

    // The staff's server refuses an unknown butler, before or after the member's own has confirmed.
    const qint64 unknown = startSend(TextContent("查无此人"), "b404");
    EXPECT_TRUE(
        Ui::waitUntil([&] { return client.message(unknown)->status == ChatMessage::Status::Failed; }));
    EXPECT_EQ(waitForReceived(1).body, "查无此人");

    // The member's own server refuses at once a domain that it cannot reach.
    Settings::current().chatStaffDomain = "nowhere.localhost";
    EXPECT_EQ(send(TextContent("无路可走")), ChatError::Refused);
}

TEST_F(ChatMessages, AFailedMessageThatTheArchiveHoldsIsSentUnlessItWasRefused)
{
    QList<qint64> sentAfterAll;
    connect(&client, &MessagingClient::statusCorrected, this, [&](qint64 id, ChatMessage::Status status) {
        sentAfterAll += status == ChatMessage::Status::Sent ? id : -id;
    });
    textsUpToNow(); // The first catch-up is over, so the server's next word is the confirmation.

    // The server takes the message, and the line breaks before its confirmation comes back.
    line.cutAfter(0);
    const qint64 unconfirmed = startSend(TextContent("回执丢了"));
    ASSERT_TRUE(Ui::waitUntil([&] { return outcomes.contains(unconfirmed); }));
    EXPECT_EQ(outcomes[unconfirmed], ChatError::NotConnected);
    EXPECT_EQ(client.message(unconfirmed)->status, ChatMessage::Status::Failed);

    // The new connection catches up by itself.
    ASSERT_TRUE(Ui::waitUntil([&] { return !sentAfterAll.isEmpty(); }));
    EXPECT_EQ(sentAfterAll, QList{unconfirmed});
    EXPECT_EQ(client.message(unconfirmed)->status, ChatMessage::Status::Sent);
    EXPECT_EQ(waitForReceived(1).body, "回执丢了");

    const qint64 refused = startSend(TextContent("查无此人"), "b404");
    EXPECT_TRUE(
        Ui::waitUntil([&] { return client.message(refused)->status == ChatMessage::Status::Failed; }));
    line.cut();
    textsUpToNow();
    client.logout();
    connectClient();
    EXPECT_EQ(client.message(unconfirmed)->status, ChatMessage::Status::Sent);
    EXPECT_EQ(client.message(refused)->status, ChatMessage::Status::Failed);
    // A refusal that came after the confirmation has corrected it at once.
    sentAfterAll.removeAll(-refused);
    EXPECT_EQ(sentAfterAll, QList{unconfirmed});
}

TEST_F(ChatMessages, AStoredMessageIsSentLaterUnderItsIdAndADeletedOneStaysDeleted)
{
    const qint64 waiting = client.storeOutgoing("b1", ImageContent());
    client.markFailed(waiting);
    EXPECT_EQ(client.message(waiting)->status, ChatMessage::Status::Failed);
    client.sendStored(waiting, ImageContent("late.jpg"), "图片", {});
    ASSERT_TRUE(Ui::waitUntil([&] { return client.message(waiting)->status == ChatMessage::Status::Sent; }));
    EXPECT_EQ(client.message(waiting)->contentAs<ImageContent>()->key, "late.jpg");

    EXPECT_TRUE(client.deleteMessages({waiting}));
    connectClient();
    EXPECT_THAT(textsUpToNow(), IsEmpty());
    const QList<ChatMessage> stored = client.latestMessages("b1", 10);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_GT(stored[0].messageId, waiting) << "An id is never used twice";
}

TEST_F(ChatMessages, PushesComeFromThePushAddressAlone)
{
    QByteArrayList payloads;
    const auto keep = [&](const QString& payloadId) { payloads += PushClient::shared().payload(payloadId); };
    PushClient::shared().start("id", "key", "secret", {.payloadArrived = {this, keep}});

    staff.sendAsStranger(staff.headline("push@strangers.localhost", R"({"opId":"Login"})"));
    staff.send(staff.headline("b1", R"({"opId":"About"})"));
    staff.push({{"opId", "Wallet"}});
    EXPECT_THAT(textsUpToNow(), IsEmpty());
    EXPECT_THAT(payloads, ElementsAre(R"({"opId":"Wallet"})"));
}

TEST_F(ChatMessages, TheScriptedButlerAnswersEachKeyword)
{
    staff.setScripted(true);
    const auto ask = [this](const QString& words, int answers) {
        announced.clear();
        send(TextContent(words));
        EXPECT_TRUE(Ui::waitUntil([&] { return announced.size() >= answers; })) << words.toStdString();
        return announced.last();
    };
    const auto extraOf = [](const ChatMessage& message) {
        return QJsonDocument::fromJson(message.content->extra->toUtf8()).object();
    };
    EXPECT_EQ(extraOf(ask("你好", 1))["nickname"], "管家小澜");
    EXPECT_EQ(textOf(ask("发张图片", 2)), "<image>");
    EXPECT_EQ(textOf(ask("语音", 1)), "<voice>");
    EXPECT_EQ(textOf(ask("位置", 2)), "<location>");
    EXPECT_EQ(ask("找大管家", 2).senderUserId, "m1");

    const QJsonObject card = extraOf(ask("订单", 2));
    EXPECT_EQ(card["type"], 50);
    EXPECT_EQ(sandbox.record("orders", card["id"].toVariant().toString())["status"], 0);

    EXPECT_EQ(ask("换管家", 3).senderUserId, "b2");
    EXPECT_EQ(extraOf(announced[1])["targetId"], "b2");
    const auto butlers = sandbox.post("/1.0/user/chat/object", {{"userId", "1001"}, {"token", token}});
    EXPECT_EQ(butlers["data"][0]["targetId"], "b2");
}

} // namespace
