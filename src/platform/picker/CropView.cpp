#include "platform/picker/CropView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal largestZoom = 5;
constexpr qreal doubleClickZoom = 2;
constexpr qreal zoomOfWheelNotch = 1.15;
constexpr QColor outsideShade(0, 0, 0, 160);
constexpr QColor openingEdge(255, 255, 255, 200);

} // namespace

CropView::CropView(const QImage& picture, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_crop(0, 0, largestSide(), largestSide())
{
    m_crop.moveCenter(QRectF(picture.rect()).center());
    setCursor(Qt::OpenHandCursor);
}

QImage CropView::croppedImage() const
{
    // Rounded down, so that the square stays inside the picture.
    return m_picture.copy(int(m_crop.x()), int(m_crop.y()), int(m_crop.width()), int(m_crop.width()));
}

void CropView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), m_picture,
                      QRectF(pixelAt({0, 0}), pixelAt(QRectF(rect()).bottomRight())));
    for (const QRect& outside : QRegion(rect()) - opening())
        painter.fillRect(outside, outsideShade);
    painter.setPen(openingEdge);
    painter.drawRect(QRectF(opening()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void CropView::mousePressEvent(QMouseEvent* event)
{
    m_heldPixel = pixelAt(event->position());
}

void CropView::mouseMoveEvent(QMouseEvent* event)
{
    place(m_crop.width(), m_heldPixel, event->position());
}

void CropView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const qreal side = m_crop.width() < largestSide() ? largestSide() : largestSide() / doubleClickZoom;
    place(side, pixelAt(event->position()), event->position());
    mousePressEvent(event);
}

void CropView::wheelEvent(QWheelEvent* event)
{
    const qreal notches = event->angleDelta().y() / qreal(QWheelEvent::DefaultDeltasPerStep);
    place(m_crop.width() / std::pow(zoomOfWheelNotch, notches), pixelAt(event->position()),
          event->position());
}

QRect CropView::opening() const
{
    const int side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QPointF CropView::pixelAt(QPointF position) const
{
    return m_crop.topLeft() + (position - opening().topLeft()) * m_crop.width() / opening().width();
}

void CropView::place(qreal side, QPointF pixel, QPointF position)
{
    side = std::clamp(side, std::max(largestSide() / largestZoom, 1.0), largestSide());
    const QPointF corner = pixel - (position - opening().topLeft()) * side / opening().width();
    m_crop.setRect(std::clamp(corner.x(), 0.0, m_picture.width() - side),
                   std::clamp(corner.y(), 0.0, m_picture.height() - side), side, side);
    update();
}
