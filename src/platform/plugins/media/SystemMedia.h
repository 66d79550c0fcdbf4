#pragma once

#include "platform/media/MediaPlugin.h"

#include <QObject>

/// This machine's sound devices and camera through Qt Multimedia, and the codecs of libav.
class SystemMedia : public QObject, public MediaPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MediaPlugin_iid)
    Q_INTERFACES(MediaPlugin)

public:
    SystemMedia();

    std::unique_ptr<Encoder> openAacEncoder(int sampleRate) override;
    Sound decode(const QByteArray& file, int sampleRate) override;

    std::unique_ptr<QObject> openMicrophone(int sampleRate, SamplesHandler heard) override;
    std::unique_ptr<QObject> openSpeaker(const Sound& sound) override;
    std::unique_ptr<QObject> openCamera(PictureHandler seen) override;
    bool hasCamera() override;
};
