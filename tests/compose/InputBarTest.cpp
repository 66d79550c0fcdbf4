#include "compose/BarTest.h"

#include "foundation/api/ZQConfig.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Plugins.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/TextView.h"

#include <QApplication>
#include <QInputMethodEvent>

using enum StatusOfKeyboard;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int panelHeight = 216;

class InputBar : public BarTest {
protected:
    QStringList visibleParts() const
    {
        QStringList names{"textField", "btnOfVoice", "clvOfKeyBoard",   "clvOfRecent",   "pageControl",
                          "clvOfMenu", "btnOfSend",  "clvOfMoreAction", "clvMsgWantSend"};
        names.removeIf([this](const QString& name) { return !part(name)->isVisible(); });
        return names;
    }

    TextView* box() const { return part<TextView>("txtViewOfMsg"); }
    bool showsHint() const { return part("textField")->isVisible(); }

    void compose(const QString& preedit) const
    {
        QInputMethodEvent event(preedit, {});
        QApplication::sendEvent(box(), &event);
    }

    void paste(const QString& text) const
    {
        Pasteboard::setText(text);
        Ui::pressKey(Qt::Key_V, Qt::ControlModifier);
    }
};

} // namespace

TEST_F(InputBar, EachStateShowsItsPartsAndTellsTheOwner)
{
    const QStringList opened{"typing", "lift 216", "last"};
    const QStringList emojiParts{"clvOfKeyBoard", "pageControl", "clvOfMenu", "btnOfSend"};
    const struct {
        StatusOfKeyboard status;
        QStringList parts;
        QStringList calls;
        int lift;
    } steps[] = {
        {Emoji, emojiParts, opened, panelHeight},
        {Emoji, emojiParts, opened, panelHeight},
        {Recent, {"clvOfRecent", "clvOfMenu", "btnOfSend"}, {"typing"}, panelHeight},
        {MoreAction, {"clvOfMoreAction"}, opened, panelHeight},
        {TypeOrder, {"clvOfMoreAction"}, {"typing"}, panelHeight},
        {MsgWant, {"pageControl", "clvMsgWantSend"}, opened, panelHeight},
        {None, {"textField"}, {"lift 0"}, 0},
        {Voice, {"btnOfVoice"}, {"typing", "lift 0"}, 0},
        {Text, {"textField"}, {"typing", "last"}, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        bar->setStatusOfKeyboard(step.status);
        Ui::settle();
        EXPECT_EQ(visibleParts(), step.parts);
        EXPECT_EQ(owner->takeCalls(), step.calls);
        EXPECT_EQ(bar->y() + bar->heightOfUnderView(), owner->height() - step.lift);
    }
    EXPECT_FALSE(Plugins::isLoaded("media"));
}

TEST_F(InputBar, TheCaretStandsBeforeTheHint)
{
    Ui::tap(box());
    Ui::settle();
    ASSERT_TRUE(showsHint());
    EXPECT_GE(Ui::gapAfterCaret(box()), Ui::hintClearOfCaret);
}

TEST_F(InputBar, ButtonsSwitchBetweenTheKeyboardAndThePanels)
{
    Ui::screenshot("input-bar");
    const std::pair<const char*, StatusOfKeyboard> taps[] = {
        {"txtViewOfMsg", Text},          {"btnOfShowEmoji", Emoji},       {"btnOfShowEmoji", Text},
        {"btnOfMoreAction", MoreAction}, {"btnOfMoreAction", Text},       {"btnOfChangingMsgStyle", Voice},
        {"btnOfShowEmoji", Emoji},       {"btnOfChangingMsgStyle", Text},
    };
    for (const auto& [control, status] : taps) {
        SCOPED_TRACE(control);
        Ui::tap(control);
        Ui::settle();
        EXPECT_EQ(bar->statusOfKeyboard(), status);
        EXPECT_EQ(box()->hasFocus(), status == Text);
        EXPECT_EQ(bar->lift(), status == Emoji || status == MoreAction ? panelHeight : 0);
    }
    bar->setStatusOfKeyboard(MsgWant);
    EXPECT_EQ(bar->statusOfKeyboard(), MsgWant) << "the focus that the bar drops itself must not close it";

    for (int round = 0; round < 2; ++round) {
        bar->setStatusOfKeyboard(None);
        Ui::tap("btnOfChangingMsgStyle");
        EXPECT_EQ(bar->statusOfKeyboard(), Voice) << "at rest it always leads to speaking";
    }
}

TEST_F(InputBar, ClosesForAHidingKeyboardOrADraggedTranscript)
{
    const struct {
        StatusOfKeyboard status, afterKeyboard, afterDrag;
    } cases[] = {{Emoji, Emoji, None},  {Recent, None, Recent},         {Text, None, Text},
                 {Voice, Voice, Voice}, {MoreAction, MoreAction, None}, {MsgWant, None, MsgWant}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.status));
        bar->setStatusOfKeyboard(each.status);
        emit Keyboard::shared().willHide();
        EXPECT_EQ(bar->statusOfKeyboard(), each.afterKeyboard);
        bar->setStatusOfKeyboard(each.status);
        NotificationCenter::post(NotificationHideMoreAction);
        EXPECT_EQ(bar->statusOfKeyboard(), each.afterDrag);
    }
}

TEST_F(InputBar, MakesRoomForAnOnScreenKeyboardUntilAPictureIsShown)
{
    emit Keyboard::shared().willShow({0, screenHeight() - 250, screenWidth(), 250});
    Ui::settle();
    EXPECT_EQ(bar->lift(), 250);

    NotificationCenter::post(NotificationBiggerImg);
    EXPECT_EQ(bar->lift(), 0);
    EXPECT_EQ(bar->statusOfKeyboard(), Text);
}

TEST_F(InputBar, ReturnSendsTheTextUnchangedAndRefusesOnlyTheEmptyOne)
{
    Ui::tap("txtViewOfMsg");
    Ui::pressKey(Qt::Key_Return);
    EXPECT_TRUE(Ui::shows("发送内容不能为空"));

    Ui::type("  ");
    Ui::pressKey(Qt::Key_Enter);
    paste("<b>一</b>\n二");
    Ui::pressKey(Qt::Key_Return, Qt::ShiftModifier);
    Ui::type("三 ");
    EXPECT_FALSE(showsHint());
    owner->takeCalls();
    Ui::pressKey(Qt::Key_Return);

    EXPECT_THAT(owner->texts, ElementsAre("  ", "<b>一</b>\n二\n三 "));
    EXPECT_THAT(owner->takeCalls(), ElementsAre("send", "height"));
    EXPECT_EQ(box()->text(), "");
    EXPECT_TRUE(showsHint());
    EXPECT_EQ(bar->statusOfKeyboard(), Text);
}

TEST_F(InputBar, ReturnCommitsACompositionAndDoesNotSendIt)
{
    Ui::tap("txtViewOfMsg");
    compose("nihao");
    EXPECT_FALSE(showsHint());
    Ui::pressKey(Qt::Key_Return);
    EXPECT_THAT(owner->texts, IsEmpty());
    EXPECT_EQ(box()->text(), "nihao");

    Ui::pressKey(Qt::Key_Return);
    EXPECT_THAT(owner->texts, ElementsAre("nihao"));
}

TEST_F(InputBar, TheHintNeverLiesOverText)
{
    Ui::fill("txtViewOfMsg", "你好");
    for (const char* control :
         {"btnOfShowEmoji", "btnOfShowEmoji", "btnOfChangingMsgStyle", "btnOfChangingMsgStyle"}) {
        Ui::tap(control);
        EXPECT_FALSE(showsHint()) << control;
    }
}

TEST_F(InputBar, GrowsWithTheTextUntilThatScrolls)
{
    const int atRest = bar->heightOfUnderView();
    Ui::fill("txtViewOfMsg", "请帮我订今晚七点的位子，四位，想要靠窗的安静包间，谢谢。");
    Ui::screenshot("input-bar-grown");
    EXPECT_GT(bar->heightOfUnderView(), atRest);
    EXPECT_EQ(box()->height(), qCeil(box()->document()->size().height()));
    EXPECT_EQ(box()->width(), screenWidth() - 120);
    EXPECT_EQ(bar->heightOfView() - bar->heightOfUnderView(), panelHeight);

    for (int line = 0; line < 12; ++line)
        paste("\n还有");
    EXPECT_THAT(box()->height(), testing::AllOf(testing::Gt(170), testing::Lt(200)));
    EXPECT_TRUE(box()->rect().contains(box()->cursorRect()));

    const int tallest = box()->height();
    const QString text = box()->text();
    Ui::pressKey(Qt::Key_Return);
    EXPECT_EQ(bar->heightOfUnderView(), atRest);

    paste(text);
    Ui::settle();
    EXPECT_EQ(box()->height(), tallest) << "all at once";
    EXPECT_TRUE(box()->rect().contains(box()->cursorRect()));
}

TEST_F(InputBar, KeysReachTheBoxWithoutATapUnlessSomethingCoversIt)
{
    Ui::type("好的");
    EXPECT_EQ(bar->statusOfKeyboard(), Text);
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("😀");
    Ui::pressKey(Qt::Key_Return);
    EXPECT_THAT(owner->texts, ElementsAre("好的😀"));
    EXPECT_EQ(bar->statusOfKeyboard(), Emoji);

    Alert::show("提示", {}, {"确定"});
    Ui::type("甲");
    Ui::tapText("确定");
    Ui::tap("btnOfChangingMsgStyle");
    Ui::type("乙");
    bar->setStatusOfKeyboard(None);
    owner->push(new ViewController, false);
    Ui::type("丙");
    EXPECT_EQ(box()->text(), "");
}

TEST_F(InputBar, AVisitToAnotherWindowChangesNothing)
{
    Ui::tap("txtViewOfMsg");
    owner->takeCalls();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&PhoneWindow::shared());
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_THAT(owner->takeCalls(), IsEmpty());
}

TEST_F(InputBar, TheTypingIndicatorRunsUntilItIsStopped)
{
    Clock::setPaused(true);
    const auto* indicator = part<ImageView>("imgTyping");
    bar->setTyping(false);
    EXPECT_FALSE(indicator->isVisible());
    QStringList frames;
    for (int beat = 0; beat < 4; ++beat) {
        bar->setTyping(true);
        frames << indicator->imageName();
        Clock::advance(500ms);
    }
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_THAT(frames, ElementsAre("typing1", "typing2", "typing3", "typing1"));
}
