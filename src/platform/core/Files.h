#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The application's data folder, and the one way in which files there are read and written.
namespace Files {

/// Makes the folder, readable by its owner alone, and uses it from now on.
bool setHome(const QString& path);
QString home();
/// "Documents" inside the home folder.
QString documents();
/// "Caches" inside the home folder, for what can be fetched again.
QString caches();
/// The path of a file that ships with the application (resources/bundle).
QString bundled(const QString& name);

std::optional<QByteArray> read(const QString& path);
/// Replaces the file atomically, for its owner alone, making its folder; a failure leaves what was there.
[[nodiscard]] bool write(const QString& path, const QByteArray& data);
/// Puts the file in the place of another atomically; a failure leaves both as they were.
[[nodiscard]] bool move(const QString& from, const QString& to);
/// The notification that follows a failed write, on the main thread.
inline constexpr auto writeFailed = "FilesWriteFailed";
/// For those who write in another way; from any thread.
void reportFailedWrite();
/// Renames a damaged file out of the way, so that a fresh one can take its place.
void setAside(const QString& path);

/// An id from outside as one component of a path. Distinct ids stay distinct; plain ones are unchanged.
QString safeName(const QString& id);

} // namespace Files
