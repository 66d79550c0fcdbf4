#include "ChatVc/ChatViewController.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "ChatVc/TranscriptRows.h"
#include "ChatVc/View/ChatCell.h"
#include "Measure.h"
#include "compose/inputbar/EmojiTable.h"
#include "messaging/transcript/ToolOfCellInChat.h"
#include "platform/chat/Contents.h"
#include "platform/chat/MessageStore.h"
#include "support/ChatTest.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

namespace {

constexpr int mebibyte = 1 << 20;
/// A text of 1 MiB against one of 256 KiB: a cost that grows with the text costs 4 times as much, and one
/// that grows with its square 16 times.
constexpr int lengthRatio = 4;
constexpr int runs = 11;

/// Letters with no space in them.
QString longWord(int bytes = mebibyte)
{
    return QString(bytes, 'a');
}

/// Chinese, as it travels: three bytes a character.
QString longChinese(int bytes = mebibyte)
{
    const QString sentence = "请在明早八点前把湖景套房的两晚预订确认发给我，谢谢。";
    return sentence.repeated(bytes / int(sentence.toUtf8().size()));
}

/// What one step costs for a text of 1 MiB against a shorter one, of each kind.
void compareLengths(const QString& name, const std::function<void(const QString&)>& step)
{
    for (const auto& [kind, make] : {std::pair{"a word", &longWord}, std::pair{"Chinese", &longChinese}}) {
        const QString large = make(mebibyte);
        const QString small = make(mebibyte / lengthRatio);
        const double largeMs = medianMilliseconds(runs, [&] { step(large); });
        const double smallMs = medianMilliseconds(runs, [&] { step(small); });
        reportRatio(QString("long text: %1, %2 of 1 MiB against 256 KiB").arg(name, kind), largeMs, smallMs,
                    "ms", 2 * lengthRatio);
    }
}

/// The keyboard's emoji and a family, a flag and a skin tone, over and over.
QString emoji(int count)
{
    QStringList each{"👨‍👩‍👧", "🇨🇳", "👍🏽"};
    for (int section = 0; section < EmojiTable::nbOfPageEmoji * EmojiTable::nbOfIndexOfEveryPageEmoji;
         ++section)
        for (int row = 0; row < EmojiTable::rowsOfPage; ++row)
            if (const QString key = EmojiTable::getEmojiInAll(section, row);
                !key.isEmpty() && key != EmojiTable::deleteMark)
                each << key;
    QString text;
    for (int index = 0; index < count; ++index)
        text += each[index % each.size()];
    return text;
}

constexpr int manyEmoji = 1990;

ChatMessage received(const QString& text)
{
    auto content = std::make_shared<TextContent>(text);
    content->extra = R"({"staffType":1,"nickname":"管家b1"})";
    return {.targetId = "b1",
            .senderUserId = "b1",
            .status = ChatMessage::Status::Received,
            .sentTime = 1'000'000'000'000,
            .content = content};
}

TEST(LongTextPieces, BubbleAndRow)
{
    compareLengths("the bubble's size",
                   [](const QString& text) { ToolOfCellInChat::getSizeByStringAndDefaultFont(text); });
    compareLengths("the transcript's row",
                   [](const QString& text) { TranscriptRows::forMessage(received(text), 1e9); });
}

TEST(LongTextPieces, Store)
{
    QTemporaryDir folder;
    MessageStore store;
    store.open(folder.filePath("messages.db"));
    int number = 0;
    compareLengths("storing and reading back", [&](const QString& text) {
        const ChatMessage message = received(text);
        StoredMessage stored{.uid = QString::number(++number),
                             .objectName = message.content->objectName(),
                             .content = message.content->encode()};
        stored.message = message;
        stored.message.content = nullptr;
        ASSERT_EQ(store.add(stored), MessageStore::Outcome::Added);
        ASSERT_EQ(store.find(stored.message.messageId)->content.size(), stored.content.size());
    });
}

/// Tells whether a bubble has been painted since it was last asked.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }

    bool takePainted() { return std::exchange(m_painted, false); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_painted |= event->type() == QEvent::Paint && qobject_cast<ChatCell*>(watched) != nullptr;
        return false;
    }

    bool m_painted = false;
};

class LongText : public ChatTest {
protected:
    LongText()
    {
        openChat();
        Ui::waitForReplies();
    }

    /// The longest the main thread was held from the butler's send until the bubble was in the transcript.
    double stallWhileArriving(const QString& text)
    {
        const int before = chat().transcript()->list().nbOfMsg();
        return longestStall([&] { staff.say(text); },
                            [before] { return chat().transcript()->list().nbOfMsg() == before + 1; });
    }

    /// The same, until the bubble has been painted.
    double stallUntilPainted(const QString& text)
    {
        const int before = chat().transcript()->list().nbOfMsg();
        PaintWatch watch;
        return longestStall([&] { staff.say(text); },
                            [&] {
                                // A paint before the bubble came counts for nothing.
                                const bool painted = watch.takePainted();
                                return painted && chat().transcript()->list().nbOfMsg() == before + 1;
                            });
    }
};

TEST_F(LongText, Arrival)
{
    reportLimit("long text: longest stall while a 1 MiB word arrives", stallWhileArriving(longWord()), "ms",
                100);
    reportLimit("long text: the same for 1 MiB of Chinese", stallWhileArriving(longChinese()), "ms", 100);
}

TEST_F(LongText, Reopening)
{
    stallWhileArriving(longWord());
    stallWhileArriving(longChinese());
    closeChat();
    const double stall = longestStall([this] { openChat(); }, [] { return transcript().size() >= 2; });
    reportLimit("long text: longest stall while the chat opens on both", stall, "ms", 100);
}

TEST_F(LongText, EmojiArrival)
{
    reportLimit("long text: longest stall while 1,990 emoji arrive", stallUntilPainted(emoji(manyEmoji)),
                "ms", 100);
}

TEST_F(LongText, EmojiReopening)
{
    stallUntilPainted(emoji(manyEmoji));
    closeChat();
    PaintWatch watch;
    const double stall = longestStall([this] { openChat(); },
                                      [&] {
                                          const bool painted = watch.takePainted();
                                          return painted && !transcript().empty();
                                      });
    reportLimit("long text: longest stall while the chat opens on 1,990 emoji", stall, "ms", 100);
}

} // namespace
