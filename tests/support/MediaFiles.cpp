#include "support/MediaFiles.h"

#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/image/ImageCodec.h"

#include <QProcess>

#include <stdexcept>

namespace {

QByteArray run(const QString& program, const QString& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, ("-v error " + arguments + " -").split(' '));
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString()
                                 + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

} // namespace

MediaFiles::MediaFiles()
{
    Settings::current().microphoneFile = m_folder.filePath("microphone.wav");
    Settings::current().cameraFile = m_folder.filePath("camera.jpg");
    Settings::current().picturesFolder = m_folder.filePath("pictures");
}

void MediaFiles::setMicrophone(double amplitude)
{
    write("microphone.wav",
          ffmpeg(QString("-f lavfi -i aevalsrc=%1*sin(2*PI*440*t):d=1 -f wav").arg(amplitude)));
}

void MediaFiles::setCamera(const QByteArray& file)
{
    write("camera.jpg", file);
}

void MediaFiles::addPicture(const QString& name, const QByteArray& file)
{
    write("pictures/" + name, file);
}

QByteArray MediaFiles::jpeg(QSize size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return ImageCodec::jpeg(picture, 1);
}

QByteArray MediaFiles::hugePicture()
{
    return QByteArray::fromHex("89504e470d0a1a0a"
                               "0000000d494844520000c3500000c3500802000000c4cdaa9d"
                               "0000000949444154789c630000000100015eff7df9"
                               "0000000049454e44ae426082");
}

QByteArray MediaFiles::ffmpeg(const QString& arguments, const QByteArray& input)
{
    return run("ffmpeg", arguments, input);
}

QString MediaFiles::probe(const QByteArray& clip)
{
    return run("ffprobe", "-show_entries stream=codec_name,sample_rate,channels -of csv=p=0", clip).trimmed();
}

void MediaFiles::write(const QString& name, const QByteArray& data)
{
    if (!Files::write(m_folder.filePath(name), data))
        throw std::runtime_error("Cannot write " + name.toStdString());
}
