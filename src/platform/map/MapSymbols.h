#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

/// What a map draws besides its tiles.
namespace MapSymbols {

/// The empty ground, with a crossing of its lines at `origin`.
void paintGrid(QPainter& painter, const QRectF& area, QPointF origin);
void paintPosition(QPainter& painter, QPointF point, std::optional<double> heading);
/// A pin whose tip is on the point.
void paintMarker(QPainter& painter, QPointF point);
/// The title above the pin at the point, shortened to fit a map of this width.
void paintTitle(QPainter& painter, QPointF point, const QString& title, int mapWidth);

} // namespace MapSymbols
