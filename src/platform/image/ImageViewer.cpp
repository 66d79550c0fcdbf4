#include "platform/image/ImageViewer.h"

#include "platform/core/Background.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Screen.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr auto zoomTime = 250ms;
constexpr qreal largestZoom = 8;
constexpr qreal wheelUnitsToDouble = 360;
constexpr int tapSlop = 10;

qint64 pixelCount(const QImage& picture)
{
    return qint64(picture.width()) * picture.height();
}

} // namespace

ImageViewer* ImageViewer::show(const QImage& picture, const QRect& origin)
{
    auto* viewer = new ImageViewer(picture, origin);
    viewer->showInWindow();
    viewer->moveOpenness(1);
    return viewer;
}

ImageViewer::ImageViewer(QImage picture, const QRect& origin)
    : m_picture(std::move(picture))
    , m_reduced(m_picture)
    , m_origin(origin)
{
}

void ImageViewer::improve(const QImage& picture)
{
    if (picture.isNull() || (m_improved && pixelCount(picture) <= pixelCount(m_picture)))
        return;
    m_improved = true;
    m_picture = picture;
    const auto reduce = [picture, pixels = size() * Screen::scale()] {
        return picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    runInBackground(reduce, {this, [this, picture](const QImage& reduced) {
                                 if (picture.cacheKey() == m_picture.cacheKey())
                                     m_reduced = reduced;
                                 update();
                             }});
}

void ImageViewer::cancel()
{
    moveOpenness(0, {this, &ImageViewer::remove});
}

void ImageViewer::moveOpenness(qreal target, const Callback<>& done)
{
    delete m_animation;
    const auto step = [this, from = m_openness, target](qreal fraction) {
        m_openness = std::lerp(from, target, fraction);
        update();
    };
    m_animation = animate(this, zoomTime, step, done);
}

QRectF ImageViewer::openFrame() const
{
    QRectF frame({}, QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatio) * m_zoom);
    frame.moveCenter(QRectF(rect()).center() + m_pan);
    return frame;
}

void ImageViewer::panTo(QPointF pan)
{
    const QSizeF spare = ((openFrame().size() - size()) / 2).expandedTo({0, 0});
    m_pan = {std::clamp(pan.x(), -spare.width(), spare.width()),
             std::clamp(pan.y(), -spare.height(), spare.height())};
    update();
}

void ImageViewer::paintEvent(QPaintEvent*)
{
    const QRectF open = openFrame();
    const QRectF frame(m_origin.topLeft() + (open.topLeft() - m_origin.topLeft()) * m_openness,
                       m_origin.size() + (open.size() - m_origin.size()) * m_openness);
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(m_openness)));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frame, m_zoom > 1 ? m_picture : m_reduced);
}

void ImageViewer::wheelEvent(QWheelEvent* event)
{
    const qreal before = m_zoom;
    m_zoom = std::clamp(m_zoom * std::exp2(event->angleDelta().y() / wheelUnitsToDouble), 1.0, largestZoom);
    // What lies under the pointer stays there.
    const QPointF pointer = event->position() - QRectF(rect()).center();
    panTo(pointer + (m_pan - pointer) * m_zoom / before);
}

void ImageViewer::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->position();
    m_panAtPress = m_pan;
    m_dragged = false;
}

void ImageViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressedAt)
        return;
    const QPointF moved = event->position() - *m_pressedAt;
    m_dragged = m_dragged || moved.manhattanLength() > tapSlop;
    panTo(m_panAtPress + moved);
}

void ImageViewer::mouseReleaseEvent(QMouseEvent*)
{
    if (std::exchange(m_pressedAt, std::nullopt) && !m_dragged)
        cancel();
}
