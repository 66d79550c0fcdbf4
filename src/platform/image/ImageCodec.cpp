#include "platform/image/ImageCodec.h"

#include "platform/core/Background.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qint64 pixelLimit = 64'000'000;
// Below this, Qt's JPEG makes text illegible.
constexpr int lowestQuality = 40;
constexpr int highestQuality = 100;

/// A drawing format is left out: it can name other files, and take any time to draw.
bool isRaster(const QByteArray& format)
{
    static const QByteArrayList formats{"jpeg", "png", "gif", "webp", "bmp", "tiff"};
    return formats.contains(format);
}

QSize storedSize(const QImageReader& reader)
{
    const QSize size = isRaster(reader.format()) ? reader.size() : QSize();
    return size.isEmpty() || qint64(size.width()) * size.height() > pixelLimit ? QSize() : size;
}

/// Turns a stored size into the upright one, or back.
QSize turned(const QImageReader& reader, QSize size)
{
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed()
                                                                                     : size;
}

QImage read(QIODevice& device, ImageCodec::Bounds bounds)
{
    if (!device.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    const QSize size = storedSize(reader);
    if (!size.isValid())
        return {};
    if (!bounds.size.isEmpty()) {
        const QSize scaled = size.scaled(turned(reader, bounds.size), bounds.mode).expandedTo({1, 1});
        if (scaled.width() < size.width() || scaled.height() < size.height())
            reader.setScaledSize(scaled);
    }
    QImage picture = reader.read();
    // The two formats that are painted without a further conversion.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

QByteArray write(const QImage& picture, const char* format, int quality)
{
    QBuffer buffer;
    return picture.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

QImage onWhite(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

} // namespace

QImage ImageCodec::decode(const QByteArray& bytes, Bounds bounds)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return read(buffer, bounds);
}

QImage ImageCodec::decodeFile(const QString& path, Bounds bounds)
{
    QFile file(path);
    return path.isEmpty() ? QImage() : read(file, bounds);
}

void ImageCodec::decodeInBackground(const QByteArray& bytes, Bounds bounds,
                                    const Callback<const QImage&>& done)
{
    runInBackground([bytes, bounds] { return decode(bytes, bounds); }, done);
}

void ImageCodec::decodeFileInBackground(const QString& path, Bounds bounds,
                                        const Callback<const QImage&>& done)
{
    runInBackground([path, bounds] { return decodeFile(path, bounds); }, done);
}

QSize ImageCodec::sizeOfFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly))
        return {};
    const QImageReader reader(&file);
    return turned(reader, storedSize(reader));
}

QByteArray ImageCodec::jpeg(const QImage& picture, double quality)
{
    const double share = std::clamp(quality, 0.0, 1.0);
    return write(onWhite(picture), "jpeg", qRound(lowestQuality + share * (highestQuality - lowestQuality)));
}

QByteArray ImageCodec::png(const QImage& picture)
{
    return write(picture, "png", -1);
}
