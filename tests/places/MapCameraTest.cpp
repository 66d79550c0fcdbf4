#include "platform/map/MapCamera.h"

#include <gmock/gmock.h>

namespace {

constexpr QSizeF viewSize(375, 270);
constexpr QPointF middle(187.5, 135);

} // namespace

TEST(MapCamera, FindsAPointInItsWebMercatorTile)
{
    const struct {
        QGeoCoordinate point;
        double zoom;
        TileId tile;
        QPointF within;
        double side;
    } cases[] = {
        {{51.5074, -0.1278}, 12, {12, 2046, 1362}, {0.5459, 0.0245}, 256},
        {{-33.8568, 151.2153}, 16, {16, 60295, 39325}, {0.9053, 0.0150}, 256},
        {{39.9042, 116.4074}, 17.5, {18, 215837, 99333}, {0.2818, 0.2554}, 181.0193},
    };
    for (const auto& [point, zoom, tile, within, side] : cases) {
        SCOPED_TRACE(zoom);
        const PlacedTile placed =
            MapCamera(point, zoom, viewSize).tilesIn({middle, QSizeF(1e-6, 1e-6)}).first();
        EXPECT_EQ(placed.id, tile);
        EXPECT_NEAR(placed.frame.width(), side, 1e-4);
        EXPECT_NEAR((middle.x() - placed.frame.x()) / side, within.x(), 1e-4);
        EXPECT_NEAR((middle.y() - placed.frame.y()) / side, within.y(), 1e-4);
    }
}

TEST(MapCamera, ScalesProjectedMetresAtAFractionalZoom)
{
    const double metresPerPoint = 156543.03392804097 / std::pow(2, 17.5);
    const MapCamera camera({0, 0}, 17.5, viewSize);

    const QPointF offset = camera.pointOf({45, 90}) - middle;

    EXPECT_NEAR(offset.x() * metresPerPoint, 10018754.171, 0.01);
    EXPECT_NEAR(offset.y() * metresPerPoint, -5621521.486, 0.01);
    EXPECT_LT(camera.coordinateAt(middle + offset).distanceTo({45, 90}), 0.01);
}

TEST(MapCamera, NamesOnlyTilesThatExistAtTheEdgesOfTheWorld)
{
    for (const QGeoCoordinate& corner : {QGeoCoordinate(90, 180), QGeoCoordinate(-90, -180)}) {
        QList<int> columns;
        for (const PlacedTile& tile : MapCamera(corner, 3, viewSize).tilesIn({QPointF(), viewSize})) {
            EXPECT_EQ(tile.id.y, corner.latitude() > 0 ? 0 : 7);
            columns.append(tile.id.x);
        }
        EXPECT_THAT(columns, testing::UnorderedElementsAre(7, 0));
    }
}
