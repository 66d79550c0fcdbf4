#pragma once

#include "map/City.h"

#include <QImage>
#include <QPainter>

/// Draws one tile of the city's street map, at twice the usual resolution.
class TilePainter {
public:
    static QImage paint(int level, int x, int y);

private:
    TilePainter(QImage& tile, int level, const QRectF& area);

    void paintBlock(QPoint block);
    void paintPark(QPoint block);
    void paintHouses(QPoint block);
    void paintBuilding(const QPolygonF& outline, const QColor& roof);
    void paintRivers();
    void paintStreets();
    void paintStreetNames();
    void paintPlace(const City::Place& place);

    /// The streets in view that are, or are not, avenues.
    QList<QPolygonF> streets(bool avenues) const;
    void stroke(const QList<QPolygonF>& lines, const QColor& colour, double width);
    void write(const QString& text, QPointF middle, double angle, const QColor& colour);
    void writeAlong(const QString& text, QPointF grid, QPointF direction, const QColor& colour);

    QPointF pixelOf(QPointF grid) const;
    /// The bent line through the grid points, in pixels.
    QPolygonF trace(const QPolygonF& corners) const;

    QPainter m_painter;
    int m_level;
    QPointF m_origin;
    double m_pixelsPerMetre;
    int m_stride;   ///< From afar only every so many streets are drawn.
    QRect m_blocks; ///< Those in view, and those whose names reach into it.
};
