#include "platform/map/MapCamera.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

constexpr double tileSize = 256;

/// Round the world from east to west, and no further than its upper and lower edge.
QPointF withinWorld(QPointF point)
{
    return {point.x() - std::floor(point.x()), std::clamp(point.y(), 0.0, 1.0)};
}

QPointF project(const QGeoCoordinate& coordinate)
{
    const double northing = std::asinh(std::tan(qDegreesToRadians(coordinate.latitude())));
    return withinWorld({coordinate.longitude() / 360 + 0.5, 0.5 - northing / (2 * pi)});
}

QGeoCoordinate unproject(QPointF point)
{
    return {qRadiansToDegrees(std::atan(std::sinh((0.5 - point.y()) * 2 * pi))), (point.x() - 0.5) * 360};
}

} // namespace

MapCamera::MapCamera(const QGeoCoordinate& centre, double zoom, QSizeF size)
    : m_centre(project(centre))
    , m_zoom(std::clamp(zoom, minimumZoom, maximumZoom))
    , m_size(size)
{
}

QGeoCoordinate MapCamera::centre() const
{
    return unproject(m_centre);
}

QPointF MapCamera::pointOf(const QGeoCoordinate& coordinate) const
{
    QPointF offset = project(coordinate) - m_centre;
    offset.rx() -= std::round(offset.x()); // The shorter way round the world.
    return middle() + offset * worldSize();
}

QGeoCoordinate MapCamera::coordinateAt(QPointF point) const
{
    return unproject(withinWorld(m_centre + (point - middle()) / worldSize()));
}

void MapCamera::pan(QPointF distance)
{
    m_centre = withinWorld(m_centre - distance / worldSize());
}

void MapCamera::zoomAround(QPointF anchor, double zoom)
{
    pan(middle() - anchor);
    m_zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    pan(anchor - middle());
}

QList<PlacedTile> MapCamera::tilesIn(const QRectF& area) const
{
    const int level = qCeil(m_zoom);
    const int count = 1 << level;
    const double side = worldSize() / count;
    const QPointF origin = middle() - m_centre * worldSize();
    const QRectF span((area.topLeft() - origin) / side, area.size() / side);

    QList<PlacedTile> tiles;
    for (int y = std::max(0, qFloor(span.top())); y < std::min(count, qCeil(span.bottom())); ++y) {
        for (int x = qFloor(span.left()); x < qCeil(span.right()); ++x)
            tiles.append(
                {{level, (x + count) % count, y}, {origin + QPointF(x, y) * side, QSizeF(side, side)}});
    }
    std::ranges::sort(tiles, {}, [&](const PlacedTile& tile) {
        return QLineF(tile.frame.center(), area.center()).length();
    });
    return tiles;
}

double MapCamera::worldSize() const
{
    return tileSize * std::exp2(m_zoom);
}

QPointF MapCamera::middle() const
{
    return {m_size.width() / 2, m_size.height() / 2};
}
