#include "devices/Devices.h"

#include "core/Disk.h"
#include "core/Sandbox.h"
#include "devices/Tune.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include <future>

namespace {

constexpr int jpegQuality = 85;

QImage drawn(const QString& drawing)
{
    QSvgRenderer renderer(drawing);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QByteArray jpeg(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "jpeg", jpegQuality);
    return buffer.data();
}

/// As a phone that is held upright stores a photo: on its side, with the EXIF orientation 6 that turns it
/// back.
QByteArray sidewaysJpeg(const QImage& image)
{
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000"      // the segment "Exif"
                                                "4d4d002a 00000008 0001"      // big-endian, one entry
                                                "0112 0003 00000001 00060000" // orientation: 6
                                                "00000000");
    return jpeg(image.transformed(QTransform().rotate(-90))).insert(2, exif);
}

} // namespace

void addDevices(Sandbox& sandbox)
{
    const QString microphone = sandbox.path("devices/microphone.wav");
    const QString camera = sandbox.path("devices/camera.jpg");
    const QString pictures = sandbox.path("devices/pictures");
    sandbox.setSetting("microphoneFile", microphone);
    sandbox.setSetting("cameraFile", camera);
    sandbox.setSetting("picturesFolder", pictures);
    if (QFile::exists(microphone))
        return;

    std::map<QString, std::future<QByteArray>> files;
    files[camera] = std::async([] { return sidewaysJpeg(drawn(":/data/camera.svg")); });
    for (const QFileInfo& drawing : QDir(":/data/photos").entryInfoList()) {
        files[pictures + '/' + drawing.baseName() + ".jpg"] =
            std::async([path = drawing.filePath()] { return jpeg(drawn(path)); });
    }
    for (auto& [path, content] : files)
        Disk::write(path, content.get());
    Disk::write(microphone, Tune::wav()); // Last, because it stands for all of them above.
}
