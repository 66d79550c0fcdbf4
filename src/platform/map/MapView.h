#pragma once

#include "platform/map/LocationService.h"
#include "platform/map/TileLayer.h"

#include <QWidget>

class Label;

struct PointAnnotation {
    QGeoCoordinate coordinate;
    QString title; ///< Shown above the marker, unless it is empty.
};

/// A street map that a drag pans and the wheel or a double click zooms, with the tile server's attribution in
/// its top right corner. Until it is given a centre, and where tiles are missing, it shows an empty grid.
class MapView : public QWidget {
    Q_OBJECT

public:
    /// `Follow` keeps the member's position in the middle, until the map is centred elsewhere or dragged.
    enum class UserTrackingMode { None = 0, Follow = 1 };

    explicit MapView(QWidget* parent = nullptr);

    double zoomLevel() const { return m_zoom; }
    void setZoomLevel(double zoom);
    /// Invalid until one is set.
    QGeoCoordinate centerCoordinate() const { return m_centre; }
    /// An invalid coordinate leaves the map where it is.
    void setCenterCoordinate(const QGeoCoordinate& centre);

    void setUserTrackingMode(UserTrackingMode mode) { m_trackingMode = mode; }
    /// The map finds the position by itself while it is on screen.
    void setShowsUserLocation(bool shows);
    void updateLocationData(const UserLocation& location);
    const UserLocation& userLocation() const { return m_userLocation; }

    const QList<PointAnnotation>& annotations() const { return m_annotations; }
    void addAnnotation(const PointAnnotation& annotation);
    void removeAnnotations();

    /// The tiles and markers in the rectangle, which may reach beyond the view; null when it has no tile.
    QImage takeSnapshot(const QRectF& rect);
    bool isLoading() const { return m_tiles.isLoading(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MapCamera camera() const { return {m_centre, m_zoom, size()}; }
    QList<PlacedTile> tilesIn(const QRectF& area) const;
    void moveCamera(QPointF distance, QPointF anchor, double zoomChange);
    void refresh();
    void placeAttribution();
    bool paintGround(QPainter& painter, const QRectF& area);

    QGeoCoordinate m_centre;
    double m_zoom = 12;
    UserTrackingMode m_trackingMode = UserTrackingMode::None;
    bool m_showsUserLocation = false;
    UserLocation m_userLocation;
    QList<PointAnnotation> m_annotations;
    QPointF m_finger;
    LocationService m_locationService;
    TileLayer m_tiles;
    Label* m_attribution;
};
