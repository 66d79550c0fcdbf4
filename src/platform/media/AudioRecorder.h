#pragma once

#include "platform/media/MediaPlugin.h"

#include <QObject>

#include <memory>

/// Records mono AAC into one file, from the microphone or from the `microphoneFile` of the settings.
/// Making one touches no device.
class AudioRecorder {
public:
    static constexpr float silence = -160;

    AudioRecorder(QString path, int sampleRate);
    Q_DISABLE_COPY_MOVE(AudioRecorder)

    /// False without a microphone.
    bool record();
    bool isRecording() const { return m_microphone != nullptr; }
    /// Whether this recording is now in the file; when it is not, the file is as it was.
    [[nodiscard]] bool stop();

    /// The loudness of the last moment, in decibels below full scale.
    float averagePower() const;

private:
    std::unique_ptr<QObject> openMicrophone(MediaPlugin& plugin);
    void hear(const QList<float>& samples);

    QString m_path;
    Sound m_lastMoment;
    std::unique_ptr<MediaPlugin::Encoder> m_encoder;
    std::unique_ptr<QObject> m_microphone;
};
