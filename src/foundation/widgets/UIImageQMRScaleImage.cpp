#include "foundation/widgets/UIImageQMRScaleImage.h"

#include "platform/core/Console.h"
#include "platform/image/ImageCodec.h"

QImage UIImageQMRScaleImage::scaleToSize(const QImage& image, const QSizeF& size)
{
    QImage scaled = image.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    return scaled;
}

QImage UIImageQMRScaleImage::imageByScalingAndCroppingForSize(const QImage& image, const QSizeF& targetSize)
{
    const QSize target = targetSize.toSize();
    if (image.isNull() || target.isEmpty()) {
        Console::line("could not scale image");
        return {};
    }
    const QImage covering = scaleToSize(image, image.size().scaled(target, Qt::KeepAspectRatioByExpanding));
    const QSize spare = covering.size() - target;
    return covering.copy({{spare.width() / 2, spare.height() / 2}, target});
}

QImage UIImageQMRScaleImage::qmr_pngImageDataWithKB(const QImage& image, quint64 kilobytes)
{
    for (int divisor = 1;; ++divisor) {
        const QSizeF size = (image.deviceIndependentSize() / divisor).expandedTo({1, 1});
        const QByteArray data = ImageCodec::png(scaleToSize(image, size));
        if (divisor > 1)
            Console::line(QString("长度%1").arg(data.size()));
        if (static_cast<quint64>(data.size()) / 1024 <= kilobytes || size == QSizeF(1, 1))
            return QImage::fromData(data);
    }
}
