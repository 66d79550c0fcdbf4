#include "platform/map/TileFolder.h"

#include "platform/core/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QMutex>

#include <algorithm>
#include <optional>

namespace {

/// A prune during the run leaves this share of the limit free, for the writes that follow.
constexpr qint64 headroomShare = 8;

struct Usage {
    QMutex mutex;
    std::optional<qint64> bytes; ///< None until the folder has been read.
};

Usage& usage()
{
    static Usage shared;
    return shared;
}

/// Returns what the tiles that stay take. The caller holds the mutex.
qint64 pruneHeld(qint64 limit)
{
    QFileInfoList tiles;
    QDirIterator found(TileFolder::path(), {"*.tile"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        tiles.append(found.nextFileInfo());
    std::ranges::sort(tiles, std::greater(), &QFileInfo::lastModified);
    qint64 kept = 0;
    bool full = false;
    for (const QFileInfo& tile : tiles) {
        full = full || kept + tile.size() > limit;
        if (full)
            QFile::remove(tile.filePath());
        else
            kept += tile.size();
    }
    return kept;
}

} // namespace

QString TileFolder::path()
{
    return Files::caches() + "/Tiles";
}

bool TileFolder::write(const QString& file, const QByteArray& bytes, qint64 limit)
{
    const QMutexLocker lock(&usage().mutex);
    std::optional<qint64>& used = usage().bytes;
    if (!used)
        used = pruneHeld(limit);
    const qint64 before = QFileInfo(file).size();
    if (!Files::write(file, bytes))
        return false;
    *used += bytes.size() - before;
    if (*used > limit)
        used = pruneHeld(limit - limit / headroomShare);
    return true;
}

void TileFolder::remove(const QString& file)
{
    const QMutexLocker lock(&usage().mutex);
    const qint64 size = QFileInfo(file).size();
    if (QFile::remove(file) && usage().bytes)
        *usage().bytes -= size;
}

void TileFolder::empty()
{
    const QMutexLocker lock(&usage().mutex);
    QDir(path()).removeRecursively();
    usage().bytes = 0;
}

void TileFolder::prune(qint64 limit)
{
    const QMutexLocker lock(&usage().mutex);
    usage().bytes = pruneHeld(limit);
}
