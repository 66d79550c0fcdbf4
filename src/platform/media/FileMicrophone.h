#pragma once

#include "platform/core/Timer.h"
#include "platform/media/MediaPlugin.h"

/// Stands in for a microphone: it hears one sound over and over, as fast as the clock runs.
class FileMicrophone : public QObject {
public:
    /// The sound must have samples.
    FileMicrophone(Sound sound, MediaPlugin::SamplesHandler heard);

private:
    void listen();

    Sound m_sound;
    MediaPlugin::SamplesHandler m_heard;
    Clock::Duration m_start = Clock::elapsed();
    qsizetype m_position = 0;
    Timer m_beat;
};
