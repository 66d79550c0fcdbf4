#pragma once

#include "platform/core/Clock.h"
#include "platform/media/MediaPlugin.h"

#include <QObject>

#include <memory>
#include <optional>

/// Records mono AAC into one file, from the microphone or from the `microphoneFile` of the settings.
/// Making one touches no device.
class AudioRecorder {
public:
    static constexpr float silence = -160;

    AudioRecorder(QString path, int sampleRate);
    Q_DISABLE_COPY_MOVE(AudioRecorder)

    /// False without a microphone.
    bool record();
    bool isRecording() const { return m_start.has_value(); }
    /// Whether this recording is now in the file; when it is not, the file is as it was.
    [[nodiscard]] bool stop();

    /// The loudness of the last moment, in decibels below full scale.
    float averagePower();

private:
    bool openSource(MediaPlugin& plugin);
    void listenToStandIn();

    QString m_path;
    Sound m_recording;
    Sound m_standIn;
    std::optional<Clock::Duration> m_start;
    std::unique_ptr<QObject> m_microphone;
};
