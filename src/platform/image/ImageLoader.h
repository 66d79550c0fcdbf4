#pragma once

#include "platform/net/HttpTask.h"

#include <QCache>
#include <QHash>
#include <QImage>

class ImageView;

/// Fetches pictures by their web address. Requests for one address share one download, pictures are decoded
/// off the main thread, and the most recently used ones are kept in memory.
class ImageLoader : public QObject {
public:
    /// Receives a null picture when the address is bad, the download fails or the bytes are no picture.
    using Done = Callback<const QImage&>;
    /// How the picture of an address is fetched and decoded. `done` is guarded by `owner`, and whatever the
    /// fetch starts ends when `owner` goes, as it does when the load is cancelled.
    using Fetch = std::function<void(const QUrl& url, QObject* owner, const Done& done)>;

    static ImageLoader& shared();
    /// A loader with a cache of its own, of at most this many bytes, that fetches by a plain GET and decodes
    /// off the main thread unless it is told another way.
    explicit ImageLoader(qsizetype cacheLimit, QObject* parent = nullptr, Fetch fetch = {});
    ~ImageLoader() override;

    /// `done` is called once, later. A failure is not remembered: the next request tries again.
    void load(const QUrl& url, const Done& done);
    /// Shows the picture in the view: at once when it is in the cache, else after the placeholder, which
    /// stays when the load fails. Once the view is given another picture, or is gone, neither it nor `done`
    /// hears more.
    void fill(ImageView* view, const QUrl& url, const QImage& placeholder = {}, const Done& done = {});
    /// Ends the download; nobody who asked for it is called back.
    void cancel(const QUrl& url);

    /// A null picture unless it is in the cache.
    QImage cached(const QUrl& url) const;
    qsizetype cachedBytes() const { return m_cache.totalCost(); }

private:
    /// Receives the answers for one address, so that none arrives once it is cancelled.
    struct Download : QObject {
        using QObject::QObject;
        QList<Done> waiting;
    };

    Download* startDownload(const QUrl& url);
    void finish(const QUrl& url, const QImage& picture);

    Fetch m_fetch;
    QCache<QUrl, QImage> m_cache;
    QHash<QUrl, Download*> m_downloads;
};
