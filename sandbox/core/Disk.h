#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Disk {

std::optional<QByteArray> read(const QString& path);
/// Replaces the file atomically, making its folder. The sandbox cannot go on without, so a failure ends it.
void write(const QString& path, const QByteArray& data);

} // namespace Disk
