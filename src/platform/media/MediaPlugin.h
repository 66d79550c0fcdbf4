#pragma once

#include <QImage>
#include <QList>
#include <QtPlugin>

#include <chrono>
#include <functional>
#include <memory>

/// One channel of sound, with full scale at ±1.
struct Sound {
    int sampleRate = 0;
    QList<float> samples;

    qsizetype samplesIn(std::chrono::milliseconds time) const { return time.count() * sampleRate / 1000; }
};

/// What the media plug-in offers to the classes of this folder. A device is open while its object lives.
class MediaPlugin {
public:
    using SamplesHandler = std::function<void(const QList<float>&)>;
    using PictureHandler = std::function<void(const QImage&)>;

    /// Takes a sound piece by piece, so that little is left to do when it ends.
    class Encoder {
    public:
        virtual ~Encoder() = default;
        virtual void append(const QList<float>& samples) = 0;
        /// The whole file; empty when there was no sound, or encoding failed.
        virtual QByteArray finish() = 0;
    };

    virtual ~MediaPlugin() = default;

    /// Makes mono AAC in ADTS frames.
    virtual std::unique_ptr<Encoder> openAacEncoder(int sampleRate) = 0;
    /// No samples when the bytes are no sound file.
    virtual Sound decode(const QByteArray& file, int sampleRate) = 0;

    /// Each gives none where the machine has no such device.
    virtual std::unique_ptr<QObject> openMicrophone(int sampleRate, SamplesHandler heard) = 0;
    virtual std::unique_ptr<QObject> openSpeaker(const Sound& sound) = 0;
    virtual std::unique_ptr<QObject> openCamera(PictureHandler seen) = 0;
    virtual bool hasCamera() = 0;
};

#define MediaPlugin_iid "org.silkorbit.MediaPlugin/1"
Q_DECLARE_INTERFACE(MediaPlugin, MediaPlugin_iid)
