#include "platform/map/TileLayer.h"

#include "platform/map/MapKit.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int coarsestStandIn = 4;
constexpr auto firstRetryPause = 5s;
constexpr auto longestRetryPause = 1min;
/// Failures beyond these many are forgotten once their pause is over.
constexpr size_t rememberedFailures = 1024;

} // namespace

void TileLayer::show(const QList<PlacedTile>& tiles)
{
    std::erase_if(m_inSight, [&](const auto& entry) {
        const bool gone = std::ranges::find(tiles, entry.first, &PlacedTile::id) == tiles.end();
        if (gone)
            m_loader.cancel(MapKit::tileUrl(entry.first));
        return gone;
    });
    for (const PlacedTile& placed : tiles) {
        const auto [entry, isNew] = m_inSight.try_emplace(placed.id);
        if (isNew || entry->second.failed)
            fetch(placed.id);
    }
}

bool TileLayer::paint(QPainter& painter, const QList<PlacedTile>& tiles)
{
    bool painted = false;
    for (const PlacedTile& placed : tiles)
        painted |= paintTile(painter, placed) || paintFromCoarser(painter, placed)
                   || paintFromFiner(painter, placed);
    return painted;
}

bool TileLayer::isLoading() const
{
    return std::ranges::any_of(
        m_inSight, [](const auto& entry) { return entry.second.picture.isNull() && !entry.second.failed; });
}

void TileLayer::fetch(const TileId& id)
{
    if (const auto failure = m_failures.find(id);
        failure != m_failures.end() && Clock::elapsed() < failure->second.retryAt) {
        m_inSight[id].failed = true;
        return;
    }
    const QUrl url = MapKit::tileUrl(id);
    m_inSight[id] = {.picture = m_loader.cached(url)};
    if (!m_inSight[id].picture.isNull())
        return;
    m_tileOfUrl.insert(url, id);
    m_loader.load(url, {this, [this, id](const QImage& picture) { receive(id, picture); }});
}

void TileLayer::receive(const TileId& id, const QImage& picture)
{
    if (picture.isNull()) {
        m_inSight[id].failed = true;
        noteFailure(id);
        return;
    }
    m_failures.erase(id);
    m_inSight[id].picture = picture;
    emit tileArrived();
}

void TileLayer::noteFailure(const TileId& id)
{
    const Clock::Duration now = Clock::elapsed();
    if (m_failures.size() >= rememberedFailures)
        std::erase_if(m_failures, [now](const auto& entry) { return entry.second.retryAt <= now; });
    const auto [entry, isFirst] =
        m_failures.try_emplace(id, Failure{.retryAt = now, .pause = firstRetryPause});
    if (!isFirst)
        entry->second.pause = std::min<Clock::Duration>(entry->second.pause * 2, longestRetryPause);
    entry->second.retryAt = now + entry->second.pause;
}

bool TileLayer::paintTile(QPainter& painter, const PlacedTile& placed)
{
    Tile outOfSight;
    const auto entry = m_inSight.find(placed.id);
    if (entry == m_inSight.end())
        outOfSight.picture = m_loader.cached(MapKit::tileUrl(placed.id));
    Tile& tile = entry == m_inSight.end() ? outOfSight : entry->second;
    if (tile.picture.isNull())
        return false;

    // On whole pixels, rounded outwards, so that no seam shows between neighbours.
    const double ratio = painter.device()->devicePixelRatio();
    const int side = qCeil(placed.frame.width() * ratio);
    if (tile.fitted.width() != side || tile.fitted.devicePixelRatio() != ratio) {
        tile.fitted = tile.picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        tile.fitted.setDevicePixelRatio(ratio);
    }
    const QPointF corner(qFloor(placed.frame.x() * ratio), qFloor(placed.frame.y() * ratio));
    painter.drawImage(corner / ratio, tile.fitted);
    return true;
}

bool TileLayer::paintFromCoarser(QPainter& painter, const PlacedTile& placed) const
{
    const auto [level, x, y] = placed.id;
    for (int up = 1; up <= std::min(level, coarsestStandIn); ++up) {
        const QImage picture = m_loader.cached(MapKit::tileUrl({level - up, x >> up, y >> up}));
        if (picture.isNull())
            continue;
        const int parts = 1 << up;
        const QSizeF part = QSizeF(picture.size()) / parts;
        painter.drawImage(placed.frame, picture,
                          {QPointF(x % parts * part.width(), y % parts * part.height()), part});
        return true;
    }
    return false;
}

bool TileLayer::paintFromFiner(QPainter& painter, const PlacedTile& placed) const
{
    const auto [level, x, y] = placed.id;
    const QSizeF quarter = placed.frame.size() / 2;
    bool painted = false;
    for (const QPoint part : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QImage picture =
            m_loader.cached(MapKit::tileUrl({level + 1, 2 * x + part.x(), 2 * y + part.y()}));
        painter.drawImage(QRectF(placed.frame.topLeft() + QPointF(part) * quarter.width(), quarter), picture);
        painted |= !picture.isNull();
    }
    return painted;
}
