#include "core/Disk.h"

#include "core/Terminal.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

std::optional<QByteArray> Disk::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void Disk::write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(data) != data.size() || !file.commit())
        Terminal::fail(path + ": " + file.errorString());
}
