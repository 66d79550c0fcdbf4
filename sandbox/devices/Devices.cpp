#include "devices/Devices.h"

#include "core/Disk.h"
#include "core/Sandbox.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <future>
#include <numbers>

namespace {

constexpr int sampleRate = 8000;
constexpr int samplesOfNote = sampleRate / 2;
constexpr int jpegQuality = 85;

/// Plucked notes that die away, so that the level meter moves.
QByteArray tuneSamples()
{
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (const double pitch : {392, 440, 523, 659, 587, 523, 440, 523}) {
        for (int index = 0; index < samplesOfNote; ++index) {
            const double time = double(index) / sampleRate;
            out << qint16(14000 * std::exp(-8 * time) * std::sin(2 * std::numbers::pi * pitch * time));
        }
    }
    return samples;
}

/// A WAVE file of one channel with 16 bits a sample.
QByteArray wave(const QByteArray& samples)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(2 * sampleRate)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    return header + samples;
}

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
    Disk::write(microphone, wave(tuneSamples())); // Last, because it stands for all of them above.
}
