#include "map/StreetGrid.h"

#include <QTransform>
#include <QtMath>

#include <cmath>
#include <numbers>

namespace {

constexpr StreetGrid::Degrees centre{30.2460, 120.2100};
constexpr double equator = 40'075'016.686;
constexpr QSizeF blockSize(86, 66);
constexpr double tilt = -11;
constexpr int riverSpacing = 16;
constexpr int firstRiverRow = -2;

/// How far the streets stray from straight and even ones, in metres.
QPointF bend(QPointF grid)
{
    return {11 * std::sin(1.9 * grid.x()) + 30 * std::sin(0.36 * grid.y()),
            7 * std::sin(2.3 * grid.y() + 1) + 30 * std::sin(0.45 * grid.x() + 0.9)};
}

/// The width of the Web Mercator plane at the city's latitude.
double worldSize()
{
    return equator * std::cos(qDegreesToRadians(centre.latitude));
}

/// Metres from where the equator meets the prime meridian.
QPointF mercator(StreetGrid::Degrees position)
{
    const double northing = std::asinh(std::tan(qDegreesToRadians(position.latitude)));
    return QPointF(position.longitude / 360, -northing / (2 * std::numbers::pi)) * worldSize();
}

} // namespace

QPointF StreetGrid::metresOf(QPointF grid)
{
    static const QTransform turn = QTransform().rotate(tilt);
    return turn.map(QPointF(grid.x() * blockSize.width(), grid.y() * blockSize.height()) + bend(grid));
}

QPointF StreetGrid::gridOf(QPointF metres)
{
    const QPointF upright = QTransform().rotate(-tilt).map(metres);
    QPointF grid;
    // The bend is slight, so each round more than halves the error.
    for (int round = 0; round < 16; ++round) {
        const QPointF straight = upright - bend(grid);
        grid = {straight.x() / blockSize.width(), straight.y() / blockSize.height()};
    }
    return grid;
}

QPointF StreetGrid::metresAt(Degrees position)
{
    return mercator(position) - mercator(centre);
}

StreetGrid::Degrees StreetGrid::degreesOf(QPointF metres)
{
    const QPointF point = (metres + mercator(centre)) / worldSize();
    return {qRadiansToDegrees(std::atan(std::sinh(-point.y() * 2 * std::numbers::pi))), point.x() * 360};
}

QRectF StreetGrid::tileArea(int level, int x, int y)
{
    const double side = worldSize() / std::exp2(level);
    return {QPointF(x, y) * side - QPointF(0.5, 0.5) * worldSize() - mercator(centre), QSizeF(side, side)};
}

bool StreetGrid::isAvenue(int street)
{
    return street % avenueSpacing == 0;
}

bool StreetGrid::isRiver(int row)
{
    return (row - firstRiverRow) % riverSpacing == 0;
}
