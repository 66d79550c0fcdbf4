#include "platform/image/ImageLoader.h"

#include "platform/image/ImageCodec.h"
#include "platform/net/Http.h"
#include "platform/ui/ImageView.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr qsizetype sharedCacheLimit = 48 << 20;
// More than any screen shows; a camera's full size would push everything else out of the cache.
constexpr QSize largestPicture(2560, 2560);

void fetchByGet(const QUrl& url, QObject* owner, const ImageLoader::Done& done)
{
    const auto decode = [done](const HttpReply& reply) {
        ImageCodec::decodeInBackground(reply.ok() ? *reply.body : QByteArray(), {largestPicture}, done);
    };
    Http::send({.url = url}, {owner, decode})->cancelWith(owner);
}

} // namespace

ImageLoader& ImageLoader::shared()
{
    static auto* loader = new ImageLoader(sharedCacheLimit, qApp);
    return *loader;
}

ImageLoader::ImageLoader(qsizetype cacheLimit, QObject* parent, Fetch fetch)
    : QObject(parent)
    , m_fetch(fetch ? std::move(fetch) : fetchByGet)
    , m_cache(cacheLimit)
{
}

ImageLoader::~ImageLoader()
{
    for (const QUrl& url : m_downloads.keys())
        cancel(url);
}

void ImageLoader::load(const QUrl& url, const Done& done)
{
    if (const QImage picture = cached(url); !picture.isNull()) {
        Clock::post({this, [done, picture] { done(picture); }});
        return;
    }
    if (!m_downloads.contains(url))
        m_downloads.insert(url, startDownload(url));
    m_downloads[url]->waiting.append(done);
}

void ImageLoader::fill(ImageView* view, const QUrl& url, const QImage& placeholder, const Done& done)
{
    const QImage known = cached(url);
    view->setImage(known.isNull() ? placeholder : known);

    auto* request = new QObject(view);
    connect(view, &ImageView::imageSet, request, [request] { delete request; });
    const auto show = [view, request, done](const QImage& picture) {
        delete request;
        if (!picture.isNull())
            view->setImage(picture);
        done(picture);
    };
    load(url, {request, show});
}

void ImageLoader::cancel(const QUrl& url)
{
    delete m_downloads.take(url);
}

QImage ImageLoader::cached(const QUrl& url) const
{
    const QImage* picture = m_cache.object(url);
    return picture ? *picture : QImage();
}

ImageLoader::Download* ImageLoader::startDownload(const QUrl& url)
{
    auto* download = new Download(this);
    m_fetch(url, download, {download, [this, url](const QImage& picture) { finish(url, picture); }});
    return download;
}

void ImageLoader::finish(const QUrl& url, const QImage& picture)
{
    if (!picture.isNull())
        m_cache.insert(url, new QImage(picture), picture.sizeInBytes());
    const QList<Done> waiting = std::unique_ptr<Download>(m_downloads.take(url))->waiting;
    for (const Done& done : waiting)
        done(picture);
}
