#pragma once

#include "platform/map/MapCamera.h"
#include "platform/net/HttpTask.h"

/// Tiles on disk, in the application's caches folder, kept and refreshed as the tile server's caching
/// headers say: `Cache-Control` (`max-age`, `no-cache`, `no-store`), `Age`, `Expires`, `ETag` and
/// `Last-Modified`. A tile's file is named by its numbers alone.
class TileCache : public QObject {
public:
    static constexpr qint64 sizeLimit = 200 << 20;

    /// Forgets the tiles of another server, and, once a run, those written longest ago beyond the limit.
    TileCache();

    /// A fresh tile on disk answers at once, without the server. Otherwise the server is asked, on
    /// condition that the stored tile has changed when it has validators, and the stored tile answers when
    /// the server cannot be reached. Returns the request, if one was made; none is called back once it is
    /// cancelled.
    HttpTask* fetch(const TileId& id, const QUrl& url, const Callback<const HttpReply&>& done);

    static QString folder();
    /// Removes the tiles written longest ago until the others take no more than `limit` bytes.
    static void prune(qint64 limit);

private:
    struct Entry {
        QDateTime expires;
        QByteArray etag;
        QByteArray lastModified;
        QByteArray body;
    };

    static QString pathOf(const TileId& id);
    static std::optional<Entry> read(const TileId& id);
    static void write(const TileId& id, const Entry& entry);
    static HttpRequest requestFor(const QUrl& url, const std::optional<Entry>& stored);
    static HttpReply answer(const TileId& id, const HttpReply& reply, std::optional<Entry> stored);
};
