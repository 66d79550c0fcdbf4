#include "platform/ui/ImageView.h"

#include "platform/ui/Images.h"

#include <QPainter>
#include <QPainterPath>

ImageView::ImageView(QWidget* parent)
    : Decorated(parent)
{
}

ImageView::ImageView(const QString& imageName, QWidget* parent)
    : ImageView(parent)
{
    setImageName(imageName);
}

void ImageView::setImage(const QImage& image)
{
    emit imageSet();
    m_imageName.clear();
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_rendered = {};
    updateGeometry();
    update();
}

void ImageView::setImageName(const QString& name)
{
    setImage(Images::named(name));
    m_imageName = name;
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    m_rendered = {};
    update();
}

QSize ImageView::sizeHint() const
{
    return Images::sizeInPoints(m_image);
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    decoration().paint(painter, rect());
    if (m_image.isNull() || drawnSize().isEmpty())
        return;
    if (m_rendered.size() != size() * devicePixelRatioF() || m_renderedRadius != cornerRadius()) {
        m_rendered = render();
        m_renderedRadius = cornerRadius();
    }
    painter.drawPixmap(0, 0, m_rendered);

    Decoration border = decoration();
    border.background = Qt::transparent;
    border.paint(painter, rect());
}

QSize ImageView::drawnSize() const
{
    switch (m_mode) {
    case ContentMode::AspectFit:
        return m_image.size().scaled(size(), Qt::KeepAspectRatio);
    case ContentMode::AspectFill:
        return m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    case ContentMode::Stretch:
        return size();
    case ContentMode::Center:
        break;
    }
    return Images::sizeInPoints(m_image);
}

QPixmap ImageView::render() const
{
    const qreal scale = devicePixelRatioF();
    QRectF target(QPointF(), drawnSize() * scale);
    const QRect frame(QPoint(), size() * scale);
    target.moveCenter(QRectF(frame).center());

    // A painter scales up well but down coarsely, so a large picture is made smaller first.
    const bool redrawn = !m_imageName.isEmpty() && drawnSize() != Images::sizeInPoints(m_image);
    QImage source = redrawn ? Images::named(m_imageName, drawnSize()) : m_image;
    if (source.width() > target.width())
        source = source.scaled(target.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (source.rect() == frame && target == frame && cornerRadius() <= 0) {
        QPixmap whole = QPixmap::fromImage(source, Qt::NoOpaqueDetection);
        whole.setDevicePixelRatio(scale);
        return whole;
    }

    QPixmap pixmap(frame.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(target.toRect(), source);
    if (cornerRadius() > 0) {
        QPainterPath corners;
        corners.addRect(pixmap.rect());
        corners.addRoundedRect(pixmap.rect(), cornerRadius() * scale, cornerRadius() * scale);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    }
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}
