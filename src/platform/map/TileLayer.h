#pragma once

#include "platform/image/ImageLoader.h"
#include "platform/map/MapCamera.h"
#include "platform/map/TileCache.h"

#include <map>

class QPainter;

/// The tiles of one map view. It fetches those in sight and no others, keeps recent ones in a bounded
/// cache in memory, and all of them on disk as long as the server allows.
class TileLayer : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype cacheLimit = 40 << 20;

    /// Fetches what is missing of these tiles, and gives up the downloads of all others.
    void show(const QList<PlacedTile>& tiles);
    /// A tile that is not there yet is drawn from another level where that is at hand.
    /// Returns whether anything was drawn.
    bool paint(QPainter& painter, const QList<PlacedTile>& tiles);

    bool isLoading() const;

signals:
    void tileArrived();

private:
    struct Tile {
        QImage picture;
        QImage fitted; ///< The picture in the size that it was last drawn in, so that panning only copies.
        bool failed = false;
    };
    /// A tile that the server did not give is asked for again when the map moves, but only after a pause
    /// that doubles with each failure, however often it leaves and enters the view.
    struct Failure {
        Clock::Duration retryAt;
        Clock::Duration pause;
    };

    void fetch(const TileId& id);
    void receive(const TileId& id, const QImage& picture);
    void noteFailure(const TileId& id);
    bool paintTile(QPainter& painter, const PlacedTile& placed);
    bool paintFromCoarser(QPainter& painter, const PlacedTile& placed) const;
    bool paintFromFiner(QPainter& painter, const PlacedTile& placed) const;

    TileCache m_disk;
    /// The tile of each address that is about to be fetched.
    QHash<QUrl, TileId> m_tileOfUrl;
    ImageLoader m_loader{cacheLimit, nullptr,
                         [this](const QUrl& url, QObject* owner, const ImageLoader::Done& done) {
                             m_disk.fetch(m_tileOfUrl.take(url), url, owner, done);
                         }};
    std::map<TileId, Tile> m_inSight;
    std::map<TileId, Failure> m_failures;
};
