#include "platform/map/MapSymbols.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr QColor groundColor(244, 242, 237);
constexpr QColor gridColor(232, 229, 222);
constexpr double gridSpacing = 24;

constexpr QColor positionColor(52, 132, 235);
constexpr QColor haloColor(52, 132, 235, 40);
constexpr double positionRadius = 6.5;
constexpr double haloRadius = 19;

constexpr QColor shadowColor(0, 0, 0, 50);
constexpr double pinHeight = 29;
constexpr double pinRadius = 10;

constexpr int titleFontSize = 12;
constexpr double titleHeight = 24;
constexpr double titlePadding = 10;
constexpr double titleMargin = 12;
constexpr double titleArrow = 5;

void begin(QPainter& painter, QPointF point)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(point);
}

QPainterPath pinShape()
{
    const double middle = pinRadius - pinHeight;
    QPainterPath pin;
    pin.cubicTo(3, -6, pinRadius, middle + 7, pinRadius, middle);
    pin.arcTo(-pinRadius, -pinHeight, 2 * pinRadius, 2 * pinRadius, 0, 180);
    pin.cubicTo(-pinRadius, middle + 7, -3, -6, 0, 0);
    return pin;
}

} // namespace

void MapSymbols::paintGrid(QPainter& painter, const QRectF& area, QPointF origin)
{
    painter.fillRect(area, groundColor);
    const double left = area.left() + std::fmod(origin.x() - area.left(), gridSpacing);
    const double top = area.top() + std::fmod(origin.y() - area.top(), gridSpacing);
    for (int line = 0; line <= std::max(area.width(), area.height()) / gridSpacing + 1; ++line) {
        painter.fillRect(QRectF(left + line * gridSpacing, area.top(), 1, area.height()), gridColor);
        painter.fillRect(QRectF(area.left(), top + line * gridSpacing, area.width(), 1), gridColor);
    }
}

void MapSymbols::paintPosition(QPainter& painter, QPointF point, std::optional<double> heading)
{
    begin(painter, point);
    painter.setBrush(haloColor);
    painter.drawEllipse(QPointF(), haloRadius, haloRadius);
    painter.setBrush(positionColor);
    if (heading) {
        painter.rotate(*heading);
        painter.drawPolygon(QPolygonF{QPointF(-5, -7), QPointF(0, -14), QPointF(5, -7)});
    }
    painter.setPen(QPen(Qt::white, 2.5));
    painter.drawEllipse(QPointF(), positionRadius, positionRadius);
    painter.restore();
}

void MapSymbols::paintMarker(QPainter& painter, QPointF point)
{
    begin(painter, point);
    painter.setBrush(shadowColor);
    painter.drawEllipse(QPointF(), 5, 2);
    painter.strokePath(pinShape(), QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(pinShape(), Theme::bar);
    painter.setBrush(Theme::accent);
    painter.drawEllipse(QPointF(0, pinRadius - pinHeight), 4.5, 4.5);
    painter.restore();
}

void MapSymbols::paintTitle(QPainter& painter, QPointF point, const QString& title, int mapWidth)
{
    if (title.isEmpty())
        return;
    const QFont font = Fonts::system(titleFontSize);
    const QFontMetricsF metrics(font);
    const QString text =
        metrics.elidedText(title, Qt::ElideMiddle, mapWidth - 2 * (titleMargin + titlePadding));
    const double width = metrics.horizontalAdvance(text) + 2 * titlePadding;
    const QRectF plate(-width / 2, -titleArrow - titleHeight, width, titleHeight);

    begin(painter, point - QPointF(0, pinHeight + 2));
    painter.setBrush(Theme::bar);
    painter.drawRoundedRect(plate, 6, 6);
    painter.drawPolygon(QPolygonF{QPointF(-titleArrow - 1, -titleArrow - 1), QPointF(),
                                  QPointF(titleArrow + 1, -titleArrow - 1)});
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(plate, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}
