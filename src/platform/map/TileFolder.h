#pragma once

#include <QString>

/// The tiles' folder, in the application's caches folder, which stays within a size while the map is used:
/// every write is counted, and one that takes the tiles past the size removes those written longest ago.
/// Its functions may be called from any thread; they wait for each other.
namespace TileFolder {

QString path();

/// Replaces the file, then, if the tiles now take more than `limit` bytes, removes those written longest ago
/// until they take well under it, so that the folder is not read again at every write.
bool write(const QString& file, const QByteArray& bytes, qint64 limit);
void remove(const QString& file);
/// Removes every tile.
void empty();
/// Removes the tiles written longest ago until the others take no more than `limit` bytes.
void prune(qint64 limit);

} // namespace TileFolder
