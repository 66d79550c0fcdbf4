#include "platform/list/ScrollIndicator.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int thickness = 3;
constexpr int margin = 3;
constexpr int shortest = 32;
constexpr auto lingerTime = 600ms;
constexpr QColor barColor(128, 128, 132, 150);

} // namespace

ScrollIndicator::ScrollIndicator(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScrollIndicator::flash(double offset, int contentHeight)
{
    const QSize view = parentWidget()->size();
    if (contentHeight <= view.height())
        return hide();
    const int track = view.height() - 2 * margin;
    const int length = std::max(shortest, track * view.height() / contentHeight);
    const double position = std::clamp(offset / (contentHeight - view.height()), 0.0, 1.0);
    setGeometry(view.width() - margin - thickness, margin + qRound(position * (track - length)), thickness,
                length);
    show();
    m_linger.startOnce(lingerTime, {this, &QWidget::hide});
}

void ScrollIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(barColor);
    painter.drawRoundedRect(rect(), thickness / 2.0, thickness / 2.0);
}
