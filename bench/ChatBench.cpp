#include "ChatVc/ChatViewController.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "ChatVc/TranscriptRows.h"
#include "Measure.h"
#include "foundation/util/SharedValues.h"
#include "platform/chat/Contents.h"
#include "platform/core/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/list/TableView.h"
#include "support/ChatTest.h"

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

/// A chat screen on its own, filled with rows of every kind from both sides.
class FilledChat {
public:
    explicit FilledChat(int rows)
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
                                  .content = mixedContent(number)};
        auto row = TranscriptRows::forMessage(message, 1e9);
        row->msgId = number;
        m_screen.transcript()->append(std::move(row));
        m_table = m_table ? m_table : m_screen.findChild<TableView*>("transcript");
        m_table->scrollToBottom();
    }

private:
    ChatViewController m_screen;
    TableView* m_table = nullptr;
    int m_count = 0;
};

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

TEST_F(Chat, AppendedBubble)
{
    compare("chat: an appended bubble, 10,000 mixed rows against 100",
            [](FilledChat& chat, int) { chat.append(); });
}

} // namespace
