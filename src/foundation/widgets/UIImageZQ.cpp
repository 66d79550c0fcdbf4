#include "foundation/widgets/UIImageZQ.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double bytesPerKilobyte = 1024;

} // namespace

QByteArray UIImageZQ::pngData(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

double UIImageZQ::width(const QImage& image)
{
    return image.deviceIndependentSize().width();
}

double UIImageZQ::height(const QImage& image)
{
    return image.deviceIndependentSize().height();
}

QImage UIImageZQ::pngImageWithColor(const QColor& color, const QSizeF& size)
{
    QImage image(static_cast<int>(size.width()), static_cast<int>(size.height()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage UIImageZQ::scaleToScale(const QImage& image, double factor)
{
    const QSize size = (image.deviceIndependentSize() * factor).toSize().expandedTo({1, 1});
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    return scaled;
}

void UIImageZQ::addRoundedRectToPath(QPainterPath& path, const QRectF& rect, double ovalWidth,
                                     double ovalHeight)
{
    path.addRoundedRect(rect, ovalWidth, ovalHeight);
}

QImage UIImageZQ::initWithCreateRoundedRectImage(const QImage& image, const QSizeF& size, int radius)
{
    QImage result = pngImageWithColor(Qt::transparent, size);
    const QRectF bounds({}, size);
    QPainterPath outline;
    addRoundedRectToPath(outline, bounds, radius, radius);

    // A clip would leave the corners jagged, so the picture is poured into a smooth shape.
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillPath(outline, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(bounds, image);
    painter.end();
    return result;
}

QImage UIImageZQ::scaleToPNGDataLenghtWithKb(const QImage& image, int kilobytes)
{
    const double limit = std::max(kilobytes, 0) * bytesPerKilobyte;
    QImage candidate = image;
    double factor = 1;
    while (std::max(candidate.width(), candidate.height()) > 1) {
        const auto length = static_cast<double>(pngData(candidate).size());
        if (length <= limit)
            break;
        factor *= 0.9 * std::sqrt(limit / length);
        candidate = scaleToScale(image, factor);
    }
    return candidate;
}

double UIImageZQ::scale(const QImage& image, double factor, int baseKBLimit)
{
    return static_cast<double>(pngData(image).size()) <= baseKBLimit * bytesPerKilobyte ? factor : 1;
}
