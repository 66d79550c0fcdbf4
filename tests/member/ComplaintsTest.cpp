#include "member/feedback/ZQComViewController.h"
#include "member/feedback/ZQFeedbackViewController.h"
#include "member/feedback/ZQRevertViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "support/AppTest.h"
#include "support/Gestures.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace {

using namespace Gestures;
using testing::ElementsAre;

/// What the label of that name shows in each row, top to bottom.
QStringList rows(const QString& label = "infoLabel")
{
    Ui::waitForScreen<ZQComViewController>();
    QStringList texts;
    for (int row = 0; row < table()->numberOfRows(); ++row) {
        table()->scrollToRow({.row = row});
        texts += table()->cellForRow({.row = row})->findChild<Label*>(label)->text();
    }
    return texts;
}

void pull(int direction)
{
    Ui::settle();
    table()->setContentOffset(direction > 0 ? 0 : table()->contentHeight());
    const QPoint middle = Ui::centreOf(table());
    Ui::drag(middle - QPoint(0, 150 * direction), middle + QPoint(0, 150 * direction));
    Clock::advance(1s);
}

void pullDown()
{
    pull(1);
}

void pullUp()
{
    pull(-1);
}

QJsonObject topic(int id, const QString& content)
{
    return {{"id", id}, {"content", content}, {"source", 2}, {"created", 0}, {"reply", true}};
}

QJsonArray replies(const QString& content)
{
    return {QJsonObject{{"content", content}}};
}

class Complaints : public AppTest {
protected:
    void open(const DemoCard& card = DemoCards::complete)
    {
        usesWebEngine = false;
        signIn(card);
        Ui::tapText("我");
        Ui::tapText("投诉建议");
        Ui::waitForScreen<ZQComViewController>();
        Ui::waitForReplies();
    }
};

TEST_F(Complaints, ANewComplaintComesFirstAndThePagesAfterItRepeatNothing)
{
    open();
    EXPECT_EQ(rows().size(), 10);
    Ui::tap("addButton");
    Ui::screenshot("complaint-new");
    submitWriting("空调太冷了");
    Ui::waitForScreen<ZQComViewController>();
    for (int page = 0; page < 2; ++page) {
        Ui::waitForReplies();
        pullUp();
    }
    Ui::waitForReplies();

    QStringList stored;
    for (const QJsonObject& complaint : sandbox.table("complaints"))
        stored += complaint["content"].toString();
    EXPECT_EQ(stored.size(), 25);
    EXPECT_EQ(rows(), stored);
    EXPECT_FALSE(table()->loadMoreFooter());
}

TEST_F(Complaints, AThreadOpensTakesAReplyAndCloses)
{
    open();
    for (const int row : {1, 0}) {
        tapRow({.row = row});
        Ui::waitForReplies();
    }
    Ui::screenshot("complaints");
    EXPECT_THAT(rows("attachedTitleLabel").first(7),
                ElementsAre("我", "澜星锦册", "我", "澜星锦册", "我", "澜星锦册", "我"));
    const QStringList before = rows();

    // Copying from any reply of a thread takes the complaint's own text.
    tapRow({.row = 2});
    Ui::screenshot("complaint-reply-sheet");
    Ui::tapText("复制");
    EXPECT_EQ(takeStatus(), "已复制到剪切板");
    EXPECT_EQ(Pasteboard::text(), before[0]);

    Clock::advance(1s);
    tapRow({.row = 1});
    Ui::tapText("回复");
    Ui::screenshot("complaint-reply");
    submitWriting("谢谢");
    ASSERT_TRUE(Ui::waitForStatus("回复成功"));
    Ui::waitForReplies();
    const QStringList answered = before.first(4) << "谢谢" << before[4];
    EXPECT_EQ(rows().first(6), answered);

    tapRow({.row = 0});
    EXPECT_THAT(rows().first(3), ElementsAre(before[0], before[4], before[5]));
    tapRow({.row = 0});
    Ui::waitForReplies();
    EXPECT_EQ(rows().first(6), answered);
}

TEST_F(Complaints, TheFirstComplaintReplacesTheEmptyView)
{
    open(DemoCards::needsCode);
    EXPECT_TRUE(Ui::shows("暂无投诉记录"));
    EXPECT_FALSE(table()->loadMoreFooter());
    takeStatus();
    Ui::screenshot("complaints-empty");
    Ui::tap("addButton");
    submitWriting("第一条");
    EXPECT_THAT(rows(), ElementsAre("第一条"));
    EXPECT_FALSE(Ui::shows("暂无投诉记录"));
}

class ComplaintReplies : public ScriptedAppTest {
protected:
    void setFirstPage(const QJsonArray& list)
    {
        server.on("/feedback/list", [list](const Exchange& request) {
            request.succeed(request.form().value("pageNum") == "1" ? QJsonObject{{"list", list}}
                                                                   : QJsonValue());
        });
    }

    void open()
    {
        signIn();
        push(new ZQComViewController);
        Ui::waitForReplies();
    }
};

TEST_F(ComplaintReplies, AThreadThatComesTooLateIsNotShown)
{
    setFirstPage({topic(1, "one"), topic(2, "two")});
    server.hold("/feedback/detail");
    open();
    const auto answer = [this](int number, const QString& text) {
        server.waitForRequest("/feedback/detail", number).succeed(replies(text));
    };
    tapRow({.row = 0});
    tapRow({.row = 0});
    answer(1, "after the collapse");
    Ui::waitForReplies();
    EXPECT_THAT(rows(), ElementsAre("one", "two"));

    tapRow({.row = 1});
    setFirstPage({topic(3, "three"), topic(1, "one"), topic(2, "two")});
    pullDown();
    ASSERT_TRUE(Ui::waitForText("three"));
    answer(2, "after the refresh");
    Ui::waitForReplies();
    EXPECT_THAT(rows(), ElementsAre("three", "one", "two"));

    Clock::advance(1s);
    for (int taps = 0; taps < 3; ++taps)
        tapRow({.row = 1});
    answer(3, "once");
    answer(4, "once");
    Ui::waitForReplies();
    EXPECT_THAT(rows(), ElementsAre("three", "one", "once", "two"));
}

TEST_F(ComplaintReplies, ValuesOfTheWrongTypeShowAsBlank)
{
    setFirstPage(
        {QJsonValue::Null, 7,
         QJsonObject{{"id", 1}, {"content", QJsonValue::Null}, {"created", QJsonArray{}}, {"reply", 1}},
         QJsonObject{{"content", 5}, {"created", "soon"}},
         QJsonObject{{"content", QString(5000, 'x')}, {"created", 1e18}}});
    server.succeed("/feedback/detail", "no list");
    open();
    EXPECT_THAT(rows("attachedDateLabel").first(2), ElementsAre("", ""));
    EXPECT_THAT(rows().first(2), ElementsAre("", ""));
    EXPECT_EQ(table()->contentHeight(), 80 + 80 + 680);
    tapRow({.row = 0});
    EXPECT_TRUE(Ui::waitForStatus("暂无回复"));
}

TEST_F(ComplaintReplies, AFailedComplaintIsKeptAndShownOnceWhenItIsTaken)
{
    server.respond("/feedback/list", "", 500);
    server.refuse("/feedback/add", 1003);
    open();
    Ui::tap("addButton");
    submitWriting("");
    EXPECT_EQ(takeStatus(), "请您输入完整信息");
    submitWriting("sent");
    ASSERT_TRUE(Ui::waitForStatus("投诉失败"));

    server.hold("/feedback/add");
    submitWriting("");
    const Exchange request = server.waitForRequest("/feedback/add", 2);
    EXPECT_EQ(request.form().value("content"), "sent");
    submitWriting(" and more");

    // The list that is asked for on the way back arrives before the screen does.
    setFirstPage({topic(1, "sent")});
    Clock::setPaused(true);
    request.succeed();
    ASSERT_TRUE(Ui::waitForText("我"));
    EXPECT_THAT(rows(), ElementsAre("sent"));
    EXPECT_EQ(server.requests("/feedback/add").size(), 2);
}

TEST(WritingPages, TheCaretStandsBeforeTheHint)
{
    for (ViewController* page :
         std::initializer_list<ViewController*>{new ZQFeedbackViewController, new ZQRevertViewController}) {
        Ui::showScreen(page);
        auto* view = Ui::find<TextView>();
        ASSERT_TRUE(Ui::waitUntil([view] { return view->hasFocus(); }));
        EXPECT_GE(Ui::gapAfterCaret(view), Ui::hintClearOfCaret) << page->title().toStdString();
    }
}

TEST(ComplaintLength, TakesTheWholeCharactersThatFit)
{
    Ui::showScreen(new ZQFeedbackViewController);
    auto* view = Ui::find<TextView>();
    ASSERT_TRUE(Ui::waitUntil([view] { return view->hasFocus(); }));
    const auto composed = [](const QString& text) { compose("pin", text); };
    const struct {
        int room;
        std::function<void(const QString&)> enter;
        QString offered;
        QString taken;
    } cases[] = {
        {400, paste, QString(500, 'b'), QString(400, 'b')},
        {0, Ui::type, "b", ""},
        {1, Ui::type, "😀b", "b"},
        {4, paste, "你😀😀", "你😀"},
        {6, paste, "好👨‍👩‍👧", "好"},
        {1, composed, "你好", "你"},
        {0, composed, "你", ""},
    };
    for (const auto& each : cases) {
        // Entered at the front, where a cut at the end would cost what was written before.
        const QString written(400 - each.room, 'a');
        view->setText(written);
        view->moveCursor(QTextCursor::Start);
        each.enter(each.offered);
        EXPECT_EQ(view->text(), each.taken + written) << each.offered.toStdString();
    }
    Ui::pressKey(Qt::Key_Return);
    EXPECT_EQ(view->text().size(), 400);
    Ui::pressKey(Qt::Key_A, Qt::ControlModifier);
    paste("in its place");
    EXPECT_EQ(view->text(), "in its place");
}

} // namespace
