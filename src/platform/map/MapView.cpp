#include "platform/map/MapView.h"

#include "platform/core/Settings.h"
#include "platform/map/MapSymbols.h"
#include "platform/ui/Label.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double zoomPerWheelNotch = 0.5;
// A snapshot is kept, and may be looked at on a finer screen than this one.
constexpr double snapshotPixelRatio = 2;

constexpr int attributionFontSize = 10;
constexpr QColor attributionColor(60, 60, 64);
constexpr QColor attributionPlate(255, 255, 255, 191);
constexpr QMargins attributionPadding(4, 1, 4, 1);
constexpr qreal attributionRadius = 2;
/// From the corner of the map; at the top, as a list may cover the bottom of the map.
constexpr int attributionMargin = 4;

} // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent)
    , m_attribution(
          new Label(Settings::current().tileAttribution, attributionFontSize, attributionColor, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_attribution->setObjectName("mapAttribution");
    m_attribution->setBackgroundColor(attributionPlate);
    m_attribution->setCornerRadius(attributionRadius);
    m_attribution->setContentsMargins(attributionPadding);
    m_attribution->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_attribution->setVisible(!m_attribution->text().isEmpty());
    connect(&m_tiles, &TileLayer::tileArrived, this, qOverload<>(&QWidget::update));
    m_locationService.setDelegate({.didUpdateLocation = {this, &MapView::updateLocationData}});
}

void MapView::setZoomLevel(double zoom)
{
    m_zoom = std::clamp(zoom, MapCamera::minimumZoom, MapCamera::maximumZoom);
    refresh();
}

void MapView::setCenterCoordinate(const QGeoCoordinate& centre)
{
    m_trackingMode = UserTrackingMode::None;
    if (centre.isValid())
        m_centre = centre;
    refresh();
}

void MapView::setShowsUserLocation(bool shows)
{
    m_showsUserLocation = shows;
    refresh();
}

void MapView::updateLocationData(const UserLocation& location)
{
    m_userLocation = location;
    if (m_trackingMode == UserTrackingMode::Follow)
        m_centre = location.coordinate;
    refresh();
}

void MapView::addAnnotation(const PointAnnotation& annotation)
{
    if (annotation.coordinate.isValid())
        m_annotations.append(annotation);
    update();
}

void MapView::removeAnnotations()
{
    m_annotations.clear();
    update();
}

QImage MapView::takeSnapshot(const QRectF& rect)
{
    QImage snapshot((rect.size() * snapshotPixelRatio).toSize(), QImage::Format_RGB32);
    snapshot.setDevicePixelRatio(snapshotPixelRatio);
    QPainter painter(&snapshot);
    painter.translate(-rect.topLeft().toPoint());
    if (!paintGround(painter, {rect.topLeft().toPoint(), rect.size()}))
        return {};
    for (const PointAnnotation& annotation : std::as_const(m_annotations))
        MapSymbols::paintMarker(painter, camera().pointOf(annotation.coordinate));
    painter.end();
    return snapshot;
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGround(painter, rect());
    if (!m_centre.isValid())
        return;
    const MapCamera view = camera();
    if (m_showsUserLocation && m_userLocation.coordinate.isValid())
        MapSymbols::paintPosition(painter, view.pointOf(m_userLocation.coordinate), m_userLocation.heading);
    for (const auto& [coordinate, title] : std::as_const(m_annotations)) {
        MapSymbols::paintMarker(painter, view.pointOf(coordinate));
        MapSymbols::paintTitle(painter, view.pointOf(coordinate), title, width());
    }
}

void MapView::resizeEvent(QResizeEvent*)
{
    placeAttribution();
    refresh();
}

void MapView::showEvent(QShowEvent*)
{
    refresh();
}

void MapView::hideEvent(QHideEvent*)
{
    m_locationService.stop();
    m_tiles.show({}); // Under another screen nothing is in sight.
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    m_finger = event->position();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    moveCamera(event->position() - m_finger, event->position(), 0);
    m_finger = event->position();
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_finger = event->position();
    moveCamera({}, m_finger, 1);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    moveCamera({}, event->position(), notches * zoomPerWheelNotch);
}

QList<PlacedTile> MapView::tilesIn(const QRectF& area) const
{
    return m_centre.isValid() ? camera().tilesIn(area) : QList<PlacedTile>();
}

void MapView::moveCamera(QPointF distance, QPointF anchor, double zoomChange)
{
    if (!m_centre.isValid())
        return;
    MapCamera moved = camera();
    moved.pan(distance);
    moved.zoomAround(anchor, m_zoom + zoomChange);
    m_zoom = moved.zoom();
    setCenterCoordinate(moved.centre());
}

void MapView::refresh()
{
    if (!isVisible())
        return;
    if (m_showsUserLocation)
        m_locationService.start();
    else
        m_locationService.stop();
    m_tiles.show(tilesIn(rect()));
    update();
}

void MapView::placeAttribution()
{
    const int widest = width() - 2 * attributionMargin;
    const QSize size(std::min(m_attribution->sizeHint().width(), widest), m_attribution->sizeHint().height());
    m_attribution->setGeometry(width() - attributionMargin - size.width(), attributionMargin, size.width(),
                               size.height());
}

bool MapView::paintGround(QPainter& painter, const QRectF& area)
{
    const QList<PlacedTile> tiles = tilesIn(area);
    MapSymbols::paintGrid(painter, area, tiles.value(0).frame.topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    return m_tiles.paint(painter, tiles);
}
