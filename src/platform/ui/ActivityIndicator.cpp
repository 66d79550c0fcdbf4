#include "platform/ui/ActivityIndicator.h"

#include "platform/ui/Decorated.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

constexpr int spokeCount = 12;
constexpr auto tickInterval = 80ms;
constexpr int smallDiameter = 20;
constexpr int largeDiameter = 36;
constexpr int plateSide = 72;
const Decoration plate{.background = QColor(33, 32, 37, 190), .cornerRadius = 12};

} // namespace

ActivityIndicator::ActivityIndicator(Style style, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(ActivityIndicator::sizeHint());
    hide();
}

void ActivityIndicator::startAnimating()
{
    m_animating = true;
    show();
}

void ActivityIndicator::stopAnimating()
{
    m_animating = false;
    hide();
}

QSize ActivityIndicator::sizeHint() const
{
    const int side = m_style == Style::WhiteLargeOnPlate ? plateSide : diameter();
    return {side, side};
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_style == Style::WhiteLargeOnPlate)
        plate.paint(painter, drawnFrame());

    const qreal radius = diameter() / 2.0;
    const QColor color = m_style == Style::Gray ? Theme::secondaryText : QColor(Qt::white);
    painter.setPen(QPen(color, radius / 6, Qt::SolidLine, Qt::RoundCap));
    painter.translate(QRectF(drawnFrame()).center());
    painter.rotate(360.0 * m_leadingSpoke / spokeCount);
    for (int spoke = 0; spoke < spokeCount; ++spoke) {
        painter.setOpacity(1 - 0.8 * spoke / spokeCount);
        painter.drawLine(QLineF(0, -radius * 0.52, 0, -radius * 0.9));
        painter.rotate(-360.0 / spokeCount);
    }
}

void ActivityIndicator::showEvent(QShowEvent*)
{
    m_ticks.startRepeating(tickInterval, {this, &ActivityIndicator::turn});
}

void ActivityIndicator::hideEvent(QHideEvent*)
{
    m_ticks.stop();
}

int ActivityIndicator::diameter() const
{
    return m_style == Style::Gray || m_style == Style::White ? smallDiameter : largeDiameter;
}

QRect ActivityIndicator::drawnFrame() const
{
    QRect frame(QPoint(), sizeHint());
    frame.moveCenter(rect().center());
    return frame;
}

void ActivityIndicator::turn()
{
    m_leadingSpoke = (m_leadingSpoke + 1) % spokeCount;
    update(drawnFrame());
}
