#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QRectF>

#include <compare>

/// A tile of the XYZ scheme: 2^level columns from the west and as many rows from the north.
struct TileId {
    int level = 0;
    int x = 0;
    int y = 0;

    auto operator<=>(const TileId&) const = default; // NOLINT(modernize-use-nullptr): it compares with 0.
};

struct PlacedTile {
    TileId id;
    QRectF frame;
};

/// Which piece of the Web Mercator plane a view shows. Points and rectangles are the view's.
class MapCamera {
public:
    static constexpr double minimumZoom = 3;
    static constexpr double maximumZoom = 19;

    /// At zoom z the world is 256 × 2^z points wide.
    MapCamera(const QGeoCoordinate& centre, double zoom, QSizeF size);

    QGeoCoordinate centre() const;
    double zoom() const { return m_zoom; }

    QPointF pointOf(const QGeoCoordinate& coordinate) const;
    QGeoCoordinate coordinateAt(QPointF point) const;

    /// Moves the map under the view, as a finger does.
    void pan(QPointF distance);
    /// Zooms so that what lies at `anchor` stays there.
    void zoomAround(QPointF anchor, double zoom);

    /// The tiles that cover the area, those at its middle first. Between two levels they are of the finer
    /// one.
    QList<PlacedTile> tilesIn(const QRectF& area) const;

private:
    double worldSize() const;
    QPointF middle() const;

    QPointF m_centre; ///< The world is the unit square.
    double m_zoom;
    QSizeF m_size;
};
