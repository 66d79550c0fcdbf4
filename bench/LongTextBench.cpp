#include "ChatVc/ChatViewController.h"
#include "ChatVc/TableviewDelegateQmr.h"
#include "Measure.h"
#include "support/ChatTest.h"

namespace {

constexpr int mebibyte = 1 << 20;

/// A mebibyte of letters with no space in them.
QString longWord()
{
    return QString(mebibyte, 'a');
}

/// A mebibyte of Chinese, as it travels: three bytes a character.
QString longChinese()
{
    const QString sentence = "请在明早八点前把湖景套房的两晚预订确认发给我，谢谢。";
    return sentence.repeated(mebibyte / int(sentence.toUtf8().size()));
}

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

} // namespace
