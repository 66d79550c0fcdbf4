#include "platform/core/Device.h"

#include "platform/core/Files.h"
#include "platform/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>

namespace {

QUuid installationId()
{
    const QString path = Files::home() + "/DeviceId";
    QUuid id = QUuid::fromString(QString::fromLatin1(Files::read(path).value_or(QByteArray())));
    if (id.isNull()) {
        id = QUuid::createUuid();
        // Unsaved, it still serves this run.
        std::ignore = Files::write(path, id.toByteArray());
    }
    return id;
}

} // namespace

QString Device::bundleIdentifier()
{
    return "app.silkorbit.member";
}

QString Device::applicationVersion()
{
    return SILKORBIT_VERSION;
}

QString Device::identifierForVendor()
{
    static const QString identifier = installationId().toString(QUuid::WithoutBraces).toUpper();
    return identifier;
}

QString Device::model()
{
    return QSysInfo::prettyProductName();
}

QString Device::hardwareModel()
{
    return QSysInfo::currentCpuArchitecture();
}

QString Device::systemVersion()
{
    return QSysInfo::kernelVersion();
}

bool Device::mayUseCamera()
{
    const QFileInfoList cameras = QDir("/dev").entryInfoList({"video*"}, QDir::System | QDir::Files);
    return !Settings::current().cameraFile.isEmpty() || cameras.isEmpty()
           || std::ranges::any_of(cameras, &QFileInfo::isReadable);
}

bool Device::mayReadPictures()
{
    const QString& chosen = Settings::current().picturesFolder;
    const QFileInfo folder(
        chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : chosen);
    return !folder.exists() || folder.isReadable();
}

bool Device::hasSessionBus()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return !address.startsWith("disabled:");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFile::exists(runtime + "/bus");
}
