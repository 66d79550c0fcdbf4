#pragma once

#include "platform/core/Callback.h"
#include "platform/map/MapCamera.h"

#include <QImage>

/// Tiles on disk, in the application's caches folder, kept and refreshed as the tile server's caching
/// headers say: `Cache-Control` (`max-age`, `no-cache`, `no-store`), `Age`, `Expires`, `ETag` and
/// `Last-Modified`, which a revalidation's answer updates. A tile's file is named by its numbers alone.
/// Only a body that decodes as a picture is a tile: any other is neither stored nor shown.
class TileCache {
public:
    static constexpr qint64 sizeLimit = 200 << 20;
    /// Real tiles take tens of kilobytes; a longer body is no tile, and is not read to its end. Even at this
    /// size the folder holds two hundred.
    static constexpr qint64 tileSizeLimit = 1 << 20;

    /// Forgets the tiles of another server, and, once a run, those written longest ago beyond the limit.
    /// While the map is used, the tiles stay within `diskLimit` bytes.
    explicit TileCache(qint64 diskLimit = sizeLimit);

    /// A fresh tile on disk answers without the server. Otherwise the server is asked, on condition that the
    /// stored tile has changed when it has validators, and the stored tile answers when the server cannot be
    /// reached or sends no picture. A stored tile that no longer decodes is removed and fetched again.
    /// `done` receives a null picture when there is none; it is guarded by `owner`, and the request ends
    /// when `owner` goes.
    void fetch(const TileId& id, const QUrl& url, QObject* owner, const Callback<const QImage&>& done) const;

    static QString folder();

private:
    qint64 m_diskLimit;
};
