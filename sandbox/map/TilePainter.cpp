#include "map/TilePainter.h"

#include "map/StreetGrid.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int tileSide = 512;
constexpr int textSize = 28;
constexpr double badgeRadius = 21;
constexpr double nameMargin = 150;

// The levels from which each detail is drawn.
constexpr int blockLevel = 15;
constexpr int avenueNameLevel = 16;
constexpr int buildingLevel = 17;
constexpr int nameLevel = 18;

// Widths in metres.
constexpr double streetWidth = 8;
constexpr double avenueWidth = 14;
constexpr double riverWidth = 28;
constexpr double riverBankWidth = 54;

constexpr QColor land(0xF4, 0xF1, 0xEA);
constexpr QColor lawn(0xD3, 0xE6, 0xC3);
constexpr QColor tree(0xB7, 0xD6, 0xA4);
constexpr QColor footpath(0xF3, 0xF1, 0xDF);
constexpr QColor water(0xAE, 0xD4, 0xEA);
constexpr QColor waterText(0x4F, 0x86, 0xAB);
constexpr QColor houseRoof(0xE9, 0xE4, 0xDB);
constexpr QColor streetEdge(0xDD, 0xD7, 0xCA);
constexpr QColor avenue(0xFC, 0xE9, 0xB8);
constexpr QColor avenueEdge(0xE6, 0xC8, 0x86);
constexpr QColor streetText(0x77, 0x72, 0x68);
constexpr QColor avenueText(0x80, 0x62, 0x28);

/// The same block gets the same dice in every tile that shows it.
QRandomGenerator diceOf(QPoint block)
{
    const quint32 seed[] = {quint32(block.x()), quint32(block.y())};
    return QRandomGenerator(seed);
}

/// The part of a block that the streets leave free.
QRectF plotOf(QPoint block)
{
    const auto setback = [](int street, double side) {
        return (StreetGrid::isAvenue(street) ? 12 : 8.5) / side;
    };
    return QRectF(block, QSizeF(1, 1))
        .adjusted(setback(block.x(), 86), setback(block.y(), 66), -setback(block.x() + 1, 86),
                  -setback(block.y() + 1, 66));
}

QPointF within(const QRectF& rect, double across, double down)
{
    return rect.topLeft() + QPointF(across * rect.width(), down * rect.height());
}

/// A rectangle with a yard cut into its lower side, between the two shares of its width.
QPolygonF withYard(const QRectF& lot, double from, double to, double depth)
{
    const QRectF yard(within(lot, from, 1 - depth), within(lot, to, 2));
    return QPolygonF(lot).subtracted(yard);
}

QColor tinted(const QColor& base, const QColor& tint)
{
    const auto mix = [](int a, int b) { return (a * 7 + b) / 8; };
    return {mix(base.red(), tint.red()), mix(base.green(), tint.green()), mix(base.blue(), tint.blue())};
}

int strideAt(int level)
{
    return level >= blockLevel ? 1 : 1 << (blockLevel - level + 1) / 2 * 2;
}

QRect blocksIn(const QRectF& area, int stride)
{
    QPolygonF corners(area);
    std::ranges::transform(corners, corners.begin(), StreetGrid::gridOf);
    const QRectF bounds = corners.boundingRect();
    const auto street = [stride](double grid, int further) {
        return (qFloor(grid / stride) + further) * stride;
    };
    return {QPoint(street(bounds.left(), -1), street(bounds.top(), -1)),
            QPoint(street(bounds.right(), 1), street(bounds.bottom(), 1))};
}

QFont mapFont(int pixelSize, QFont::Weight weight)
{
    QFont font("Noto Sans CJK SC", -1, weight);
    font.setPixelSize(pixelSize);
    return font;
}

QPainterPath centredText(const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.translated(-path.boundingRect().center());
}

} // namespace

QImage TilePainter::paint(int level, int x, int y)
{
    QImage tile(tileSide, tileSide, QImage::Format_RGB32);
    tile.fill(land);
    TilePainter painter(tile, level, StreetGrid::tileArea(level, x, y));
    const QRect blocks = level >= blockLevel ? painter.m_blocks : QRect();
    for (int row = blocks.top(); row <= blocks.bottom(); ++row) {
        for (int column = blocks.left(); column <= blocks.right(); ++column)
            painter.paintBlock({column, row});
    }
    painter.paintRivers();
    painter.paintStreets();
    painter.paintStreetNames();
    for (const City::Place& place : City::shared().places())
        painter.paintPlace(place);
    painter.m_painter.end();
    return tile;
}

TilePainter::TilePainter(QImage& tile, int level, const QRectF& area)
    : m_painter(&tile)
    , m_level(level)
    , m_origin(area.topLeft())
    , m_pixelsPerMetre(tileSide / area.width())
    , m_stride(strideAt(level))
    , m_blocks(blocksIn(area, m_stride))
{
    m_painter.setRenderHint(QPainter::Antialiasing);
}

void TilePainter::paintBlock(QPoint block)
{
    if (StreetGrid::isRiver(block.y()))
        return;
    const City::Place* place = City::shared().placeIn(block);
    if (place ? place->isPark : diceOf(block).bounded(9) == 0) {
        paintPark(block);
    } else if (m_level >= buildingLevel && place) {
        const double wing = 0.2 + diceOf(block).bounded(0.12);
        const double start = diceOf(block).bounded(3) == 0 ? -1 : wing;
        paintBuilding(withYard(plotOf(block), start, 1 - wing, 0.3),
                      tinted(houseRoof.lighter(104), place->colour));
    } else if (m_level >= buildingLevel) {
        paintHouses(block);
    }
}

void TilePainter::paintPark(QPoint block)
{
    const QRectF plot = plotOf(block);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(lawn);
    m_painter.drawPolygon(trace(QRectF(block, QSizeF(1, 1))));
    if (m_level < buildingLevel)
        return;

    m_painter.setBrush(tree);
    QRandomGenerator dice = diceOf(block);
    for (int count = 0; count < 26; ++count) {
        const double across = dice.generateDouble();
        const double down = dice.generateDouble();
        const double radius = (1.6 + dice.bounded(1.6)) * m_pixelsPerMetre;
        m_painter.drawEllipse(pixelOf(within(plot, across, down)), radius, radius);
    }
    QPainterPath walk(pixelOf(within(plot, -0.1, 0.8)));
    walk.cubicTo(pixelOf(within(plot, 0.4, 1.2)), pixelOf(within(plot, 0.6, -0.2)),
                 pixelOf(within(plot, 1.1, 0.25)));
    m_painter.strokePath(walk, QPen(footpath, 2.4 * m_pixelsPerMetre));
}

void TilePainter::paintHouses(QPoint block)
{
    const QRectF plot = plotOf(block);
    QRandomGenerator dice = diceOf(block);
    for (const double top : {0.0, 0.55}) {
        const int count = dice.bounded(2, 5);
        const double width = 1.06 / count;
        for (int house = 0; house < count; ++house) {
            const double inset = dice.bounded(0.12);
            const QRectF lot(within(plot, house * width, top == 0 ? 0 : top + inset),
                             within(plot, (house + 1) * width - 0.06, top == 0 ? 0.45 - inset : 1));
            paintBuilding(dice.bounded(3) == 0 ? withYard(lot, 0.55, 2, 0.4) : QPolygonF(lot), houseRoof);
        }
    }
}

void TilePainter::paintBuilding(const QPolygonF& outline, const QColor& roof)
{
    const QPolygonF shape = trace(outline);
    m_painter.setPen(QPen(roof.darker(109), 1.5));
    m_painter.setBrush(roof.darker(109));
    m_painter.drawPolygon(shape.translated(0.3 * m_pixelsPerMetre, 1.1 * m_pixelsPerMetre));
    m_painter.setBrush(roof);
    m_painter.drawPolygon(shape);
}

void TilePainter::paintRivers()
{
    if (m_stride > StreetGrid::avenueSpacing)
        return;
    for (int row = m_blocks.top(); row <= m_blocks.bottom(); ++row) {
        if (!StreetGrid::isRiver(row))
            continue;
        QPolygonF banks;
        QPolygonF course;
        for (int step = m_blocks.left() * 10; step <= m_blocks.right() * 10; ++step) {
            banks << pixelOf({step / 10.0, row + 0.5});
            course << pixelOf({step / 10.0, row + 0.5 + 0.07 * std::sin(step * 0.17)});
        }
        stroke({banks}, lawn, riverBankWidth * m_pixelsPerMetre);
        stroke({course}, water.darker(106), riverWidth * m_pixelsPerMetre + 4);
        stroke({course}, water, riverWidth * m_pixelsPerMetre);
    }
}

void TilePainter::paintStreets()
{
    const QList<QPolygonF> minor = streets(false);
    const QList<QPolygonF> major = streets(true);
    const double minorWidth = std::max(streetWidth * m_pixelsPerMetre, 4.0);
    const double majorWidth = std::max(avenueWidth * m_pixelsPerMetre, 8.0);
    const double edges = m_level >= buildingLevel ? 5 : 3;
    stroke(minor, streetEdge, minorWidth + edges);
    stroke(minor, Qt::white, minorWidth);
    stroke(major, avenueEdge, majorWidth + edges);
    stroke(major, avenue, majorWidth);
}

QList<QPolygonF> TilePainter::streets(bool avenues) const
{
    const auto isWanted = [&](int street) { return StreetGrid::isAvenue(street / m_stride) == avenues; };
    QList<QPolygonF> lines;
    for (int row = m_blocks.top(); row <= m_blocks.bottom(); row += m_stride) {
        if (isWanted(row))
            lines << trace({QPointF(m_blocks.left(), row), QPointF(m_blocks.right(), row)});
        for (int column = m_blocks.left(); column <= m_blocks.right(); column += m_stride) {
            // Only avenues have bridges.
            if (isWanted(column) && (StreetGrid::isAvenue(column) || !StreetGrid::isRiver(row)))
                lines << trace({QPointF(column, row), QPointF(column, row + m_stride)});
        }
    }
    return lines;
}

void TilePainter::paintStreetNames()
{
    if (m_level < avenueNameLevel)
        return;
    const City& city = City::shared();
    const int spacing = m_level >= nameLevel ? 2 : StreetGrid::avenueSpacing;
    const auto isNamed = [&](int street, int block) {
        if (m_level < nameLevel)
            return StreetGrid::isAvenue(street) && (block - 1) % spacing == 0;
        return (street + block + 1) % spacing == 0;
    };
    const auto colourOf = [](int street) { return StreetGrid::isAvenue(street) ? avenueText : streetText; };
    for (int row = m_blocks.top(); row <= m_blocks.bottom(); ++row) {
        for (int column = m_blocks.left(); column <= m_blocks.right(); ++column) {
            if (isNamed(row, column))
                writeAlong(city.rowName(row), {column + 0.5, double(row)}, {1, 0}, colourOf(row));
            if (isNamed(column, row) && !StreetGrid::isRiver(row))
                writeAlong(city.columnName(column), {double(column), row + 0.5}, {0, 1}, colourOf(column));
            if (StreetGrid::isRiver(row) && (column - 1) % StreetGrid::avenueSpacing == 0)
                writeAlong(city.riverName(), {column + 0.85, row + 0.5}, {1, 0}, waterText);
        }
    }
}

void TilePainter::paintPlace(const City::Place& place)
{
    const QPointF middle = pixelOf(place.grid);
    const QRectF reach(-nameMargin, -nameMargin, tileSide + 2 * nameMargin, tileSide + 2 * nameMargin);
    if (m_level < buildingLevel || !reach.contains(middle))
        return;
    m_painter.setPen(QPen(Qt::white, 4));
    m_painter.setBrush(place.colour);
    m_painter.drawEllipse(middle, badgeRadius, badgeRadius);
    m_painter.fillPath(centredText(place.sign, mapFont(23, QFont::Bold)).translated(middle), Qt::white);
    if (m_level >= nameLevel)
        write(place.name, middle + QPointF(0, badgeRadius + textSize * 0.75), 0, place.colour.darker(135));
}

void TilePainter::stroke(const QList<QPolygonF>& lines, const QColor& colour, double width)
{
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& line : lines)
        m_painter.drawPolyline(line);
}

void TilePainter::writeAlong(const QString& text, QPointF grid, QPointF direction, const QColor& colour)
{
    const QPointF middle = pixelOf(grid);
    const QPointF along = pixelOf(grid + direction * 0.1) - middle;
    const double angle = qRadiansToDegrees(std::atan2(along.y(), along.x()));
    // Along a column the characters stand upright, one below the other.
    const double turn = direction.y() > 0 ? -90 : 0;
    const QPointF step = along / std::hypot(along.x(), along.y()) * (textSize + 2);
    for (qsizetype index = 0; index < text.size(); ++index)
        write(text[index], middle + step * (double(index) - double(text.size() - 1) / 2), angle + turn,
              colour);
}

void TilePainter::write(const QString& text, QPointF middle, double angle, const QColor& colour)
{
    const QTransform placing = QTransform::fromTranslate(middle.x(), middle.y()).rotate(angle);
    const QPainterPath path = placing.map(centredText(text, mapFont(textSize, QFont::Normal)));
    if (!path.controlPointRect().intersects(QRectF(-4, -4, tileSide + 8, tileSide + 8)))
        return;
    m_painter.strokePath(path,
                         QPen(QColor(255, 255, 255, 220), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setPen(QPen(colour, 0.6));
    m_painter.setBrush(colour);
    m_painter.drawPath(path);
}

QPointF TilePainter::pixelOf(QPointF grid) const
{
    return (StreetGrid::metresOf(grid) - m_origin) * m_pixelsPerMetre;
}

QPolygonF TilePainter::trace(const QPolygonF& corners) const
{
    QPolygonF line{pixelOf(corners.first())};
    for (qsizetype index = 1; index < corners.size(); ++index) {
        const QLineF side(corners[index - 1], corners[index]);
        const int steps = qCeil(side.length() / m_stride * (m_level >= buildingLevel ? 6 : 1));
        for (int step = 1; step <= steps; ++step)
            line << pixelOf(side.pointAt(double(step) / steps));
    }
    return line;
}
