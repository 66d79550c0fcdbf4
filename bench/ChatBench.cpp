#include "ChatVc/ChatViewController.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "ChatVc/TranscriptRows.h"
#include "ChatVc/View/ChatCell.h"
#include "Measure.h"
#include "foundation/util/SharedValues.h"
#include "platform/chat/Contents.h"
#include "platform/core/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/list/TableView.h"
#include "support/ChatTest.h"

#include <unistd.h>

namespace {

std::shared_ptr<MessageContent> mixedContent(int number)
{
    switch (number % 10) {
    case 2:
        return std::make_shared<VoiceContent>("clip", 7);
    case 4:
        return std::make_shared<ImageContent>("i/picture");
    case 7:
        return std::make_shared<LocationContent>("云锦路 88 号澜星中心", 31.2, 121.5);
    case 9: {
        auto card = std::make_shared<TextContent>();
        card->extra = R"({"type":50,"name":"酒店","goodsName":"湖景套房两晚","price":5280})";
        return card;
    }
    default:
        return std::make_shared<TextContent>(QString("请为我预订今晚七点的位子。").repeated(1 + number % 5));
    }
}

/// Texts of one or two lines, as a butler writes them.
std::shared_ptr<MessageContent> plainText(int number)
{
    return std::make_shared<TextContent>(QString("好的，已为您订好。").repeated(1 + number % 3));
}

/// The same with a few emoji in each, of a different few from bubble to bubble.
std::shared_ptr<MessageContent> emojiText(int number)
{
    static const QStringList faces{
        "😀", "🎉", "👍", "🌹", "☀️", "🍵", "🎂", "✈️", "👨‍👩‍👧", "🇨🇳", "👍🏽", "💪"};
    constexpr int facesInEach = 4;
    const QString words = QString("好的，已为您订好。").repeated(1 + number % 3);
    QString text;
    for (int index = 0; index < facesInEach; ++index)
        text += faces[(number + 5 * index) % faces.size()] + words.mid(3 * index, 3);
    return std::make_shared<TextContent>(text + words.mid(3 * facesInEach));
}

/// A chat screen on its own, filled with rows of every kind from both sides.
class FilledChat {
public:
    using Content = std::function<std::shared_ptr<MessageContent>(int number)>;

    explicit FilledChat(int rows, Content content = mixedContent)
        : m_content(std::move(content))
    {
        m_screen.loadViewIfNeeded();
        while (m_count < rows)
            append();
        m_screen.show();
    }

    TableView& table() { return *m_table; }

    void append()
    {
        const int number = m_count++;
        const bool mine = number % 5 < 2 || number % 20 == 4;
        const ChatMessage message{.messageId = number % 20,
                                  .senderUserId = "b1",
                                  .status = mine ? ChatMessage::Status::Sent : ChatMessage::Status::Received,
                                  .content = m_content(number)};
        auto row = TranscriptRows::forMessage(message, 1e9);
        row->msgId = number;
        m_screen.transcript()->append(std::move(row));
        m_table = m_table ? m_table : m_screen.findChild<TableView*>("transcript");
        m_table->scrollToBottom();
    }

private:
    Content m_content;
    ChatViewController m_screen;
    TableView* m_table = nullptr;
    int m_count = 0;
};

/// The memory that the process holds, in MiB.
double residentMemory()
{
    const QByteArray pages = Files::read("/proc/self/statm").value_or(QByteArray()).split(' ').value(1);
    return pages.toDouble() * getpagesize() / (1024 * 1024);
}

class Chat : public ChatTest {
protected:
    /// Milliseconds per painted step with 10,000 rows and with 100.
    void compare(const QString& name, const std::function<void(FilledChat&, int step)>& step)
    {
        signIn();
        for (const int id : {4, 14})
            ASSERT_TRUE(
                Files::write(localMediaPathForMessage(id, false), ImageCodec::jpeg(photo({800, 600}), 0)));
        FilledChat large(10'000);
        FilledChat small(100);
        compareSteps(
            name, [&](int index) { step(large, index); }, [&](int index) { step(small, index); }, 1.2);
    }
};

TEST_F(Chat, ScrolledFrame)
{
    compare("chat: a scrolled frame, 10,000 mixed rows against 100", [](FilledChat& chat, int step) {
        chat.table().setContentOffset(chat.table().contentHeight() - 9000 + 19 * step);
    });
}

TEST_F(Chat, ScrolledEmoji)
{
    signIn();
    FilledChat emoji(1000, emojiText);
    FilledChat plain(1000, plainText);
    const auto scroll = [](FilledChat& chat, int step) {
        chat.table().setContentOffset(chat.table().contentHeight() - 30'000 + 67 * step);
    };
    compareSteps(
        "chat: a scrolled frame of emoji bubbles against plain ones", [&](int step) { scroll(emoji, step); },
        [&](int step) { scroll(plain, step); }, 2);
}

TEST_F(Chat, AppendedBubble)
{
    compare("chat: an appended bubble, 10,000 mixed rows against 100",
            [](FilledChat& chat, int) { chat.append(); });
}

TEST_F(Chat, OpenedAndClosed)
{
    openChat();
    chat().finishImagesPick({photo({1600, 1200})});
    chat().finishVoice({"the clip", 3});
    chat().sendLocation(photo({262, 150}), "云锦路 88 号澜星中心", {31.2, 121.5});
    sendText("请为我预订今晚七点的位子。");
    staff.say("好的");
    staff.say("订单", "b1", {{"type", 50}, {"id", 7}, {"name", "酒店"}, {"goodsName", "湖景套房两晚"}});
    staff.sendContent("image", {{"key", "demo/lake-view.png"}});
    staff.sendContent("voice", {{"audio", "Y2xpcA=="}, {"duration", 4}});
    staff.sendContent("location", {{"name", "澜庭酒店"}, {"latitude", 31.2}, {"longitude", 121.5}});
    constexpr int rows = 9;
    waitForStaff(4);
    ASSERT_TRUE(Ui::waitUntil([] { return transcript().size() == rows; }));
    closeChat();

    const auto memoryAfter = [this](int visits) {
        for (int visit = 0; visit < visits; ++visit) {
            openChat();
            for (int index = 0; index < rows; ++index)
                cell(index).repaint();
            Ui::waitForReplies();
            Ui::finishBackgroundWork();
            closeChat();
        }
        return residentMemory();
    };
    const double early = memoryAfter(10);
    reportRatio("chat: memory after 200 openings against 10", memoryAfter(190), early, "MiB", 1.05);
}

} // namespace
