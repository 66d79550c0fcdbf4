#pragma once

#include <QRectF>

/// The ground plan of the invented city: a gently bent grid of streets without end.
/// In grid units the streets lie on whole numbers. In metres, x runs east and y south of the city's centre.
namespace StreetGrid {

struct Degrees {
    double latitude;
    double longitude;
};

/// Every so many streets one is an avenue.
inline constexpr int avenueSpacing = 4;

QPointF metresOf(QPointF grid);
QPointF gridOf(QPointF metres);

QPointF metresAt(Degrees position);
Degrees degreesOf(QPointF metres);
/// What a tile of the XYZ scheme shows, in metres.
QRectF tileArea(int level, int x, int y);

bool isAvenue(int street);
/// Whether a river takes the place of this row of blocks.
bool isRiver(int row);

} // namespace StreetGrid
