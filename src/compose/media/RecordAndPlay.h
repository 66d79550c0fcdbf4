#pragma once

#include "compose/media/VoiceClip.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/AudioRecorder.h"

#include <memory>
#include <optional>

/// The recorder of the input bar and the player of a voice bubble. Devices are opened only when they are
/// used.
class RecordAndPlay {
public:
    /// Makes the recorder; whatever needs one calls this by itself.
    void initAudio();
    void recordAudio();
    /// None when nothing was recorded, as on a machine without a microphone.
    std::optional<VoiceClip> stopAudio();
    /// The time from the start of the latest recording to its stop, cut down to tenths of a second.
    double length() const;

    /// Plays the sound file, unless a clip is playing: then that one is stopped, and no more.
    void playAudio(const QByteArray& data);

    AudioRecorder* recorder() const { return m_recorder.get(); }
    /// None before the first playback, and after bytes that do not decode.
    AudioPlayer* avPlay() const { return m_avPlay.get(); }

private:
    std::unique_ptr<AudioRecorder> m_recorder;
    std::unique_ptr<AudioPlayer> m_avPlay;
    QString m_url;
    Clock::Duration m_startTime{};
    Clock::Duration m_stopTime{};
};
