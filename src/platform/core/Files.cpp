#include "platform/core/Files.h"

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/NotificationCenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString homePath;

} // namespace

bool Files::setHome(const QString& path)
{
    homePath = QDir(path).absolutePath();
    return QDir().mkpath(documents()) && QFile::setPermissions(homePath, ownerOnly | QFile::ExeOwner);
}

QString Files::home()
{
    return homePath;
}

QString Files::documents()
{
    return homePath + "/Documents";
}

QString Files::caches()
{
    return homePath + "/Caches";
}

QString Files::bundled(const QString& name)
{
    return ":/bundle/" + name;
}

std::optional<QByteArray> Files::read(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Files::write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The flush is explicit because a commit does not notice when its own flush fails.
    if (file.open(QFile::WriteOnly) && file.setPermissions(ownerOnly) && file.write(data) == data.size()
        && file.flush() && file.commit())
        return true;
    Console::line(QString("Cannot write %1: %2").arg(path, file.errorString()));
    reportFailedWrite();
    return false;
}

bool Files::move(const QString& from, const QString& to)
{
    // Unlike QFile::rename, it replaces what is there, in one step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    Console::line(
        QString("Cannot move %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
    reportFailedWrite();
    return false;
}

void Files::reportFailedWrite()
{
    if (qApp)
        Clock::post({qApp, [] { NotificationCenter::post(writeFailed); }});
}

void Files::setAside(const QString& path)
{
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = QString("%1.damaged%2").arg(path).arg(number);
    if (QFile::rename(path, aside))
        Console::line(QString("%1 is damaged and was set aside as %2").arg(path, aside));
}

QString Files::safeName(const QString& id)
{
    return QUrl::toPercentEncoding(id, {}, ".");
}
