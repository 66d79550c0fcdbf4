#include "foundation/widgets/ZQ_Sheet.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/TapRecognizer.h"

namespace {

constexpr int buttonHeight = 50;
constexpr int cancelGap = 5;
constexpr int fontSize = 17;
constexpr auto slideTime = 300ms;
constexpr QColor dimmingColor(128, 128, 128, 128);
constexpr QColor panelColor(233, 233, 233);

} // namespace

ZQ_Sheet::ZQ_Sheet(const QStringList& titleArr)
    : m_bgkView(new Panel(panelColor, this))
{
    setBackgroundColor(dimmingColor);
    TapRecognizer::attach(this, {this, &ZQ_Sheet::hiddenSheet});
    makeBaseUIWithTitleArr(titleArr);
    animateFrame(m_bgkView, m_bgkView->geometry().translated(0, -m_bgkView->height()), slideTime);
}

void ZQ_Sheet::makeBaseUIWithTitleArr(const QStringList& titleArr)
{
    const auto count = static_cast<int>(titleArr.size());
    m_bgkView->setGeometry(0, height(), width(), (count + 1) * buttonHeight + cancelGap);
    createBtnWithTitle("取消", m_bgkView->height() - buttonHeight, {this, &ZQ_Sheet::hiddenSheet});
    for (int index = 0; index < count; ++index) {
        const int top = (count - 1 - index) * buttonHeight;
        createBtnWithTitle(titleArr[index], top, {this, [this, index] { click(index); }});
        if (index > 0)
            (new Hairline({0, top + buttonHeight - 1, width(), 1}, m_bgkView))->setColor(panelColor);
    }
}

void ZQ_Sheet::createBtnWithTitle(const QString& title, int top, const Callback<>& action)
{
    auto* button = new Button(title, m_bgkView);
    button->setObjectName(title);
    button->setGeometry(0, top, width(), buttonHeight);
    button->setBackgroundColor(Theme::surface);
    button->setTitleColor(Qt::black);
    button->setFontSize(fontSize);
    connect(button, &Button::clicked, this, action);
}

void ZQ_Sheet::click(int index)
{
    if (!m_leaving)
        Click(index);
}

void ZQ_Sheet::hiddenSheet()
{
    if (!std::exchange(m_leaving, true))
        animateFrame(m_bgkView, {{0, height()}, m_bgkView->size()}, slideTime, {this, &Overlay::remove});
}
