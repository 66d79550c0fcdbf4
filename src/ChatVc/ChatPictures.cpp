#include "ChatVc/ChatPictures.h"

#include "messaging/StoredObject.h"
#include "platform/core/Background.h"
#include "platform/image/ImageCodec.h"
#include "platform/image/ImageLoader.h"
#include "platform/ui/Screen.h"

#include <QCache>

namespace {

constexpr qsizetype cacheBytes = 24 << 20;
constexpr QSize largestPicture{2560, 2560};

QCache<QString, QImage>& thumbnails()
{
    static QCache<QString, QImage> cache(cacheBytes);
    return cache;
}

QString cacheKey(const QString& urlOrPath, QSize size)
{
    return QString("%1x%2 ").arg(size.width()).arg(size.height()) + urlOrPath;
}

/// The middle of the picture, in the shape and the size of `pixels`.
QImage cropped(const QImage& picture, QSize pixels)
{
    if (picture.isNull())
        return {};
    QRect middle({}, pixels.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(picture.rect().center());
    return picture.copy(middle & picture.rect())
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void ChatPictures::load(const QString& urlOrPath, const Callback<const QImage&>& done)
{
    if (StoredObject::isAddress(urlOrPath))
        ImageLoader::shared().load(urlOrPath, done);
    else
        ImageCodec::decodeFileInBackground(urlOrPath, {largestPicture}, done);
}

void ChatPictures::loadThumbnail(const QString& urlOrPath, QSize size, const Callback<const QImage&>& done)
{
    const QSize pixels = size * Screen::scale();
    const Callback<const QImage&> keep{
        qApp, [key = cacheKey(urlOrPath, size), done](const QImage& thumbnail) {
            if (!thumbnail.isNull())
                thumbnails().insert(key, new QImage(thumbnail), thumbnail.sizeInBytes());
            done(thumbnail);
        }};
    const auto shrink = [pixels, keep](const QImage& picture) {
        runInBackground([picture, pixels] { return cropped(picture, pixels); }, keep);
    };
    if (StoredObject::isAddress(urlOrPath))
        ImageLoader::shared().load(urlOrPath, {qApp, shrink});
    else
        ImageCodec::decodeFileInBackground(urlOrPath, {pixels, Qt::KeepAspectRatioByExpanding},
                                           {qApp, shrink});
}

QImage ChatPictures::cachedThumbnail(const QString& urlOrPath, QSize size)
{
    const QImage* thumbnail = thumbnails().object(cacheKey(urlOrPath, size));
    return thumbnail ? *thumbnail : QImage();
}
