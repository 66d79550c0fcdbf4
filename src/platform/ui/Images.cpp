#include "platform/ui/Images.h"

#include "platform/ui/Screen.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr qsizetype cacheBytes = 16 << 20;

QImage render(const QString& name, QSize size)
{
    const QString path = ":/images/" + name + ".svg";
    if (!QFile::exists(path))
        return {};
    QSvgRenderer drawing(path);
    QImage image((size.isValid() ? size : drawing.defaultSize()) * Screen::scale(),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    image.setDevicePixelRatio(Screen::scale());
    return image;
}

} // namespace

QImage Images::named(const QString& name)
{
    return named(name, QSize());
}

QImage Images::named(const QString& name, QSize size)
{
    static QCache<QString, QImage> cache(cacheBytes);
    const QString key = QString("%1x%2 ").arg(size.width()).arg(size.height()) + name;
    if (const QImage* cached = cache.object(key))
        return *cached;
    QImage image = render(name, size);
    if (!image.isNull())
        cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Images::tinted(const QImage& image, const QColor& color)
{
    if (image.isNull())
        return {};
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

QSize Images::sizeInPoints(const QImage& image)
{
    return image.deviceIndependentSize().toSize();
}
