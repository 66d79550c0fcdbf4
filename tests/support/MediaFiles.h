#pragma once

#include <QImage>
#include <QTemporaryDir>

/// A microphone, a camera and a pictures folder made of temporary files, which the settings name.
class MediaFiles {
public:
    /// The pictures folder starts empty; the microphone and the camera are missing until they are given.
    MediaFiles();

    /// A steady tone of this amplitude, from 0 to 1.
    void setMicrophone(double amplitude);
    void setCamera(const QByteArray& file);
    /// Adds a file to the pictures folder, or to a folder inside it.
    void addPicture(const QString& name, const QByteArray& file);

    static QByteArray jpeg(QSize size, const QColor& color);
    /// A PNG of a few bytes that declares 50,000 by 50,000 pixels.
    static QByteArray hugePicture();
    /// Runs ffmpeg with these arguments, which end in a format, and returns what it makes.
    static QByteArray ffmpeg(const QString& arguments, const QByteArray& input = {});
    /// What ffprobe says of a clip: "codec,sample rate,channels".
    static QString probe(const QByteArray& clip);

private:
    void write(const QString& name, const QByteArray& data);

    QTemporaryDir m_folder;
};
