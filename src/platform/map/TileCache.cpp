#include "platform/map/TileCache.h"

#include "platform/core/Background.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/net/Http.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QTimeZone>

namespace {

constexpr QByteArrayView fileFormat = "SilkOrbit tile 1";
/// A tile without a lifetime of its own is taken to stay as it is for a tenth of the time that it has not
/// changed, and no longer than a day.
constexpr double heuristicShare = 0.1;
constexpr qint64 longestHeuristic = 24 * 60 * 60;

QDateTime httpDate(const QByteArray& text)
{
    QDateTime date =
        QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()), "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    date.setTimeZone(QTimeZone::utc());
    return date;
}

/// The directives of a Cache-Control header, by lower-case name.
QHash<QByteArray, QByteArray> directivesOf(const QByteArray& header)
{
    QHash<QByteArray, QByteArray> directives;
    for (const QByteArray& part : header.split(',')) {
        const QByteArrayList pair = part.trimmed().split('=');
        directives.insert(pair.first().toLower(), pair.value(1).replace('"', ""));
    }
    return directives;
}

/// In seconds, from now.
qint64 lifetimeOf(const HttpReply& reply, const QDateTime& now)
{
    const auto directives = directivesOf(reply.header("Cache-Control"));
    const QDateTime sent = httpDate(reply.header("Date"));
    const QDateTime date = sent.isValid() ? sent : now;
    const QDateTime expires = httpDate(reply.header("Expires"));
    const QDateTime modified = httpDate(reply.header("Last-Modified"));
    qint64 lifetime = 0;
    if (directives.contains("no-cache"))
        lifetime = 0;
    else if (directives.contains("max-age"))
        lifetime = directives.value("max-age").toLongLong();
    else if (!reply.header("Expires").isEmpty())
        lifetime = expires.isValid() ? date.secsTo(expires) : 0;
    else if (modified.isValid())
        lifetime = std::min(longestHeuristic, qint64(modified.secsTo(date) * heuristicShare));
    return std::max<qint64>(0, lifetime - reply.header("Age").toLongLong());
}

/// A tile without a lifetime is stale at once, whatever the clock does meanwhile.
QDateTime expiryOf(const HttpReply& reply)
{
    const QDateTime now = Clock::now();
    const qint64 lifetime = lifetimeOf(reply, now);
    return lifetime > 0 ? now.addSecs(lifetime) : QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
}

/// A header value that can stand on a line of its own, or nothing.
QByteArray validator(const QByteArray& value)
{
    return value.contains('\n') || value.contains('\r') ? QByteArray() : value;
}

} // namespace

TileCache::TileCache()
{
    const QString source = folder() + "/source";
    const QByteArray server =
        QCryptographicHash::hash(Settings::current().tileURL.toUtf8(), QCryptographicHash::Sha256).toHex();
    if (Files::read(source) != server) {
        QDir(folder()).removeRecursively();
        (void)Files::write(source, server);
    }
    static bool pruned = false;
    if (!std::exchange(pruned, true))
        runInBackground(
            [] {
                prune(sizeLimit);
                return true;
            },
            {});
}

HttpTask* TileCache::fetch(const TileId& id, const QUrl& url, const Callback<const HttpReply&>& done)
{
    std::optional<Entry> stored = read(id);
    if (stored && stored->expires > Clock::now()) {
        Clock::post({this, [done, body = stored->body] { done({.status = 200, .body = body}); }});
        return nullptr;
    }
    const HttpRequest request = requestFor(url, stored);
    return Http::send(request, {this, [id, stored = std::move(stored), done](const HttpReply& reply) {
                                    done(answer(id, reply, stored));
                                }});
}

QString TileCache::folder()
{
    return Files::caches() + "/Tiles";
}

void TileCache::prune(qint64 limit)
{
    QFileInfoList tiles;
    QDirIterator found(folder(), {"*.tile"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        tiles.append(found.nextFileInfo());
    std::ranges::sort(tiles, std::greater(), &QFileInfo::lastModified);
    qint64 kept = 0;
    for (const QFileInfo& tile : tiles) {
        kept += tile.size();
        if (kept > limit)
            QFile::remove(tile.filePath());
    }
}

QString TileCache::pathOf(const TileId& id)
{
    return QString("%1/%2/%3/%4.tile").arg(folder()).arg(id.level).arg(id.x).arg(id.y);
}

std::optional<TileCache::Entry> TileCache::read(const TileId& id)
{
    const std::optional<QByteArray> bytes = Files::read(pathOf(id));
    const qsizetype end = bytes ? bytes->indexOf("\n\n") : -1;
    if (end < 0)
        return std::nullopt;
    const QByteArrayList lines = bytes->first(end).split('\n');
    if (lines.size() != 4 || lines[0] != fileFormat)
        return std::nullopt;
    const auto valueOf = [&lines](int line) { return lines[line].sliced(lines[line].indexOf(' ') + 1); };
    return Entry{.expires = QDateTime::fromMSecsSinceEpoch(valueOf(1).toLongLong(), QTimeZone::utc()),
                 .etag = valueOf(2),
                 .lastModified = valueOf(3),
                 .body = bytes->sliced(end + 2)};
}

void TileCache::write(const TileId& id, const Entry& entry)
{
    const QByteArray bytes = fileFormat.toByteArray() + "\nexpires "
                             + QByteArray::number(entry.expires.toMSecsSinceEpoch()) + "\netag " + entry.etag
                             + "\nmodified " + entry.lastModified + "\n\n" + entry.body;
    runInBackground([path = pathOf(id), bytes] { return Files::write(path, bytes); }, {});
}

HttpRequest TileCache::requestFor(const QUrl& url, const std::optional<Entry>& stored)
{
    HttpRequest request{.url = url};
    if (stored && !stored->etag.isEmpty())
        request.headers.append({"If-None-Match", stored->etag});
    if (stored && !stored->lastModified.isEmpty())
        request.headers.append({"If-Modified-Since", stored->lastModified});
    return request;
}

HttpReply TileCache::answer(const TileId& id, const HttpReply& reply, std::optional<Entry> stored)
{
    if (reply.status == 304 && stored) {
        stored->expires = expiryOf(reply);
        if (const QByteArray etag = validator(reply.header("ETag")); !etag.isEmpty())
            stored->etag = etag;
        write(id, *stored);
        return {.status = 200, .body = stored->body};
    }
    if (reply.ok()) {
        if (directivesOf(reply.header("Cache-Control")).contains("no-store"))
            QFile::remove(pathOf(id));
        else
            write(id, {.expires = expiryOf(reply),
                       .etag = validator(reply.header("ETag")),
                       .lastModified = validator(reply.header("Last-Modified")),
                       .body = *reply.body});
        return reply;
    }
    // While the server cannot be reached, or fails for the moment, the stored tile is better than none.
    if (stored && (reply.status == 0 || reply.status >= 500))
        return {.status = 200, .body = stored->body};
    return reply;
}
