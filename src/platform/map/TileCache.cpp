#include "platform/map/TileCache.h"

#include "platform/core/Background.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/image/ImageCodec.h"
#include "platform/map/TileFolder.h"
#include "platform/net/Http.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTimeZone>

#include <array>

namespace {

constexpr QByteArrayView fileFormat = "SilkOrbit tile 2";
/// A tile without a lifetime of its own is taken to stay as it is for a tenth of the time that it has not
/// changed, and no longer than a day.
constexpr double heuristicShare = 0.1;
constexpr qint64 longestHeuristic = 24 * 60 * 60;
/// More than a tile is ever drawn in, at two pixels to a point; a larger picture is scaled down.
constexpr QSize largestTile(1024, 1024);
/// What a tile keeps of its reply's headers: how long it stays, and how it is revalidated.
constexpr std::array<QByteArrayView, 4> keptHeaders{"Cache-Control", "Expires", "ETag", "Last-Modified"};

using Headers = QList<std::pair<QByteArray, QByteArray>>;

struct Entry {
    QDateTime expires;
    Headers headers;
    QByteArray body;
};

/// One tile on its way from the disk or the server to the map.
struct Job {
    QString path;
    QUrl url;
    qint64 diskLimit;
    QObject* owner;
    Callback<const QImage&> done;
};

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

bool mayStore(const HttpReply& reply)
{
    return !directivesOf(reply.header("Cache-Control")).contains("no-store");
}

/// A tile is asked for in no coding, and Qt then undoes none: a body in another coding is no tile.
bool isPlainBody(const HttpReply& reply)
{
    const QByteArray coding = reply.header("Content-Encoding").trimmed().toLower();
    return coding.isEmpty() || coding == "identity";
}

/// Kept headers whose values can stand on a line of their own.
Headers keptOf(const HttpReply& reply)
{
    Headers kept;
    for (const QByteArrayView name : keptHeaders) {
        const QByteArray value = reply.header(name);
        if (!value.isEmpty() && !value.contains('\n') && !value.contains('\r'))
            kept.append({name.toByteArray(), value});
    }
    return kept;
}

Entry entryOf(const HttpReply& reply, const QByteArray& body)
{
    return {.expires = expiryOf(reply), .headers = keptOf(reply), .body = body};
}

/// The stored reply as a revalidation updates it: each header of the answer takes the place of the stored
/// one of its name.
HttpReply revalidated(const Entry& stored, const HttpReply& notModified)
{
    HttpReply reply = notModified;
    for (const auto& header : stored.headers) {
        if (reply.header(header.first).isEmpty())
            reply.headers.append(header);
    }
    return reply;
}

QByteArray bytesOf(const Entry& entry)
{
    QByteArray bytes = fileFormat.toByteArray() + "\nexpires "
                       + QByteArray::number(entry.expires.toMSecsSinceEpoch()) + '\n';
    for (const auto& [name, value] : entry.headers)
        bytes += name + ": " + value + '\n';
    return bytes + '\n' + entry.body;
}

std::optional<Entry> entryIn(const QByteArray& bytes)
{
    static constexpr QByteArrayView expiresField = "expires ";
    const qsizetype end = bytes.indexOf("\n\n");
    const QByteArrayList lines = bytes.first(std::max<qsizetype>(end, 0)).split('\n');
    if (end < 0 || lines.size() < 2 || lines[0] != fileFormat || !lines[1].startsWith(expiresField))
        return std::nullopt;
    Entry entry{.expires = QDateTime::fromMSecsSinceEpoch(lines[1].sliced(expiresField.size()).toLongLong(),
                                                          QTimeZone::utc()),
                .body = bytes.sliced(end + 2)};
    for (const QByteArray& line : lines.sliced(2)) {
        const qsizetype colon = line.indexOf(": ");
        if (colon < 1)
            return std::nullopt;
        entry.headers.append({line.first(colon), line.sliced(colon + 2)});
    }
    return entry;
}

/// Off the main thread.
QImage decodeTile(const QByteArray& body)
{
    return ImageCodec::decode(body, {largestTile});
}

/// Off the main thread: the picture of a stored tile, which is removed when it no longer decodes.
QImage checkStored(const QString& path, const QByteArray& body)
{
    QImage picture = decodeTile(body);
    if (picture.isNull())
        TileFolder::remove(path);
    return picture;
}

/// Off the main thread: the picture of the entry, which is then stored, or removed where the server said it
/// may not be. A body that is no picture changes nothing on disk.
QImage storeIfPicture(const QString& path, const Entry& entry, bool storable, qint64 diskLimit)
{
    QImage picture = decodeTile(entry.body);
    if (picture.isNull())
        return picture;
    if (storable)
        (void)TileFolder::write(path, bytesOf(entry), diskLimit);
    else
        TileFolder::remove(path);
    return picture;
}

void ask(const Job& job, const std::optional<Entry>& stored);

/// The stored tile answers in the place of the server's.
void fallBack(const Job& job, const std::optional<Entry>& stored)
{
    if (stored)
        runInBackground([path = job.path, body = stored->body] { return checkStored(path, body); }, job.done);
    else
        job.done({});
}

/// A stored tile that no longer decodes is fetched whole.
void showOrFetchWhole(const Job& job, const QImage& storedPicture)
{
    if (storedPicture.isNull())
        ask(job, std::nullopt);
    else
        job.done(storedPicture);
}

void takeNotModified(const Job& job, const HttpReply& reply, const Entry& stored)
{
    const HttpReply updated = revalidated(stored, reply);
    runInBackground(
        [path = job.path, entry = entryOf(updated, stored.body), storable = mayStore(updated),
         limit = job.diskLimit] {
            QImage picture = storeIfPicture(path, entry, storable, limit);
            if (picture.isNull())
                TileFolder::remove(path);
            return picture;
        },
        {job.owner, [job](const QImage& picture) { showOrFetchWhole(job, picture); }});
}

void takeTile(const Job& job, const HttpReply& reply, const std::optional<Entry>& stored)
{
    if (!isPlainBody(reply)) {
        fallBack(job, stored);
        return;
    }
    runInBackground([path = job.path, entry = entryOf(reply, *reply.body), storable = mayStore(reply),
                     limit = job.diskLimit] { return storeIfPicture(path, entry, storable, limit); },
                    {job.owner, [job, stored](const QImage& picture) {
                         if (picture.isNull())
                             fallBack(job, stored);
                         else
                             job.done(picture);
                     }});
}

void take(const Job& job, const HttpReply& reply, const std::optional<Entry>& stored)
{
    if (reply.status == 304 && stored)
        takeNotModified(job, reply, *stored);
    else if (reply.ok())
        takeTile(job, reply, stored);
    // While the server cannot be reached, or fails for the moment, the stored tile is better than none.
    else if (reply.status == 0 || reply.status >= 500)
        fallBack(job, stored);
    else
        job.done({});
}

void ask(const Job& job, const std::optional<Entry>& stored)
{
    HttpRequest request{
        .url = job.url, .headers = {{"Accept-Encoding", "identity"}}, .sizeLimit = TileCache::tileSizeLimit};
    const HttpReply storedReply{.headers = stored ? stored->headers : Headers()};
    if (const QByteArray etag = storedReply.header("ETag"); !etag.isEmpty())
        request.headers.append({"If-None-Match", etag});
    if (const QByteArray modified = storedReply.header("Last-Modified"); !modified.isEmpty())
        request.headers.append({"If-Modified-Since", modified});
    Http::send(request, {job.owner, [job, stored](const HttpReply& reply) { take(job, reply, stored); }})
        ->cancelWith(job.owner);
}

/// Removes a stored tile that no longer reads, and then fetches it whole.
void replaceDamaged(const Job& job)
{
    runInBackground(
        [path = job.path] {
            TileFolder::remove(path);
            return true;
        },
        {job.owner, [job] { ask(job, std::nullopt); }});
}

} // namespace

TileCache::TileCache(qint64 diskLimit)
    : m_diskLimit(diskLimit)
{
    const QString source = folder() + "/source";
    const QByteArray server =
        QCryptographicHash::hash(Settings::current().tileURL.toUtf8(), QCryptographicHash::Sha256).toHex();
    if (Files::read(source) != server) {
        TileFolder::empty();
        (void)Files::write(source, server);
    }
    static bool pruned = false;
    if (!std::exchange(pruned, true))
        runInBackground(
            [diskLimit] {
                TileFolder::prune(diskLimit);
                return true;
            },
            {});
}

void TileCache::fetch(const TileId& id, const QUrl& url, QObject* owner,
                      const Callback<const QImage&>& done) const
{
    const Job job{.path = QString("%1/%2/%3/%4.tile").arg(folder()).arg(id.level).arg(id.x).arg(id.y),
                  .url = url,
                  .diskLimit = m_diskLimit,
                  .owner = owner,
                  .done = done};
    const std::optional<QByteArray> bytes = Files::read(job.path);
    const std::optional<Entry> stored = bytes ? entryIn(*bytes) : std::nullopt;
    if (bytes && !stored)
        replaceDamaged(job);
    else if (!stored || stored->expires <= Clock::now())
        ask(job, stored);
    else
        runInBackground([path = job.path, body = stored->body] { return checkStored(path, body); },
                        {owner, [job](const QImage& picture) { showOrFetchWhole(job, picture); }});
}

QString TileCache::folder()
{
    return TileFolder::path();
}
