#include "member/feedback/ZQFeedbackViewController.h"

#include "member/feedback/LimitedTextView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TapRecognizer.h"

namespace {

constexpr qsizetype lengthLimit = 400;
constexpr auto keyboardDuration = 250ms;

} // namespace

void ZQFeedbackViewController::createFeedbackView()
{
    setTitle("投诉建议");
    setUp(new LimitedTextView(lengthLimit, this), "请填写您要投诉澜星管家工号及内容、时间等具体信息...");
    TapRecognizer::attach(this, {&PhoneWindow::shared(), &PhoneWindow::endEditing});
    connect(&Keyboard::shared(), &Keyboard::willShow, this, &ZQFeedbackViewController::followKeyboard);
    connect(&Keyboard::shared(), &Keyboard::willHide, this, [this] { followKeyboard({}); });
}

void ZQFeedbackViewController::followKeyboard(const QRect& frame)
{
    const int bottom = frame.isEmpty() ? height() : frame.top() - Screen::navigationBarHeight;
    animateFrame(textView(), {0, 0, width(), bottom}, keyboardDuration);
}

void ZQFeedbackViewController::buttonAction()
{
    submit(KAPIServiceExtension::addFeedBack, {}, "投诉失败");
}
