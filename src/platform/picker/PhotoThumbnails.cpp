#include "platform/picker/PhotoThumbnails.h"

#include "platform/core/Background.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int mostKept = 200;
constexpr int mostWanted = 64;
constexpr int mostLoading = 3;

QImage squareOf(const QString& path, int pixels)
{
    const QImage picture = ImageCodec::decodeFile(path, {{pixels, pixels}, Qt::KeepAspectRatioByExpanding});
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

} // namespace

PhotoThumbnails::PhotoThumbnails(int side, QObject* parent)
    : QObject(parent)
    , m_side(side)
    , m_cache(mostKept)
{
}

std::optional<QImage> PhotoThumbnails::of(const QString& asset)
{
    if (const QImage* thumbnail = m_cache.object(asset))
        return *thumbnail;
    if (!m_loading.contains(asset)) {
        m_wanted.removeOne(asset);
        m_wanted.append(asset);
        if (m_wanted.size() > mostWanted)
            m_wanted.removeFirst();
        loadWanted();
    }
    return std::nullopt;
}

void PhotoThumbnails::loadWanted()
{
    while (m_loading.size() < mostLoading && !m_wanted.isEmpty()) {
        const QString asset = m_wanted.takeLast();
        m_loading.insert(asset);
        runInBackground(
            [asset, pixels = qRound(m_side * Screen::scale())] { return squareOf(asset, pixels); },
            {this, [this, asset](const QImage& thumbnail) { keep(asset, thumbnail); }});
    }
}

void PhotoThumbnails::keep(const QString& asset, const QImage& thumbnail)
{
    m_loading.remove(asset);
    m_cache.insert(asset, new QImage(thumbnail));
    emit loaded(asset);
    loadWanted();
}
