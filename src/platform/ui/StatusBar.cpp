#include "platform/ui/StatusBar.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Screen.h"

#include <QPainter>

namespace {

constexpr int fontSize = 12;

} // namespace

StatusBar::StatusBar(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(Screen::width(), Screen::statusBarHeight);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    const QTime time = Clock::now().time();
    m_nextMinute.startOnce(1min - std::chrono::seconds(time.second()), {this, [this] { update(); }});

    QPainter painter(this);
    painter.setFont(Fonts::system(fontSize));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, time.toString("HH:mm"));
}
