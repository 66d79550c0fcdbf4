#include "compose/inputbar/TypingIndicator.h"

namespace {

constexpr int frameCount = 3;
constexpr auto cycle = 1500ms;

} // namespace

TypingIndicator::TypingIndicator(QWidget* parent)
    : ImageView(parent)
{
    setObjectName("imgTyping");
    showFrame(0);
    hide();
}

void TypingIndicator::setAnimating(bool animating)
{
    if (animating == isAnimating())
        return;
    setVisible(animating);
    showFrame(0);
    if (animating)
        m_frames.startRepeating(cycle / frameCount, {this, [this] { showFrame(m_frame + 1); }});
    else
        m_frames.stop();
}

void TypingIndicator::showFrame(int frame)
{
    m_frame = frame % frameCount;
    setImageName(QString("typing%1").arg(m_frame + 1));
}
