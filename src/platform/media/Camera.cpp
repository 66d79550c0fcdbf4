#include "platform/media/Camera.h"

#include "platform/core/Clock.h"
#include "platform/core/Settings.h"
#include "platform/image/ImageCodec.h"
#include "platform/media/Media.h"

#include <QFile>

bool Camera::isAvailable()
{
    if (const QString& file = Settings::current().cameraFile; !file.isEmpty())
        return QFile::exists(file);
    return Media::plugin() && Media::plugin()->hasCamera();
}

Camera::Camera(const Callback<const QImage&>& seen)
{
    if (const QString& file = Settings::current().cameraFile; !file.isEmpty()) {
        ImageCodec::decodeFileInBackground(file, {}, {this, seen});
        return;
    }
    m_device = Media::plugin() ? Media::plugin()->openCamera(seen) : nullptr;
    if (!m_device)
        Clock::post({this, [seen] { seen({}); }});
}
