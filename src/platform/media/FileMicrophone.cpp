#include "platform/media/FileMicrophone.h"

namespace {

constexpr auto beat = 50ms;

} // namespace

FileMicrophone::FileMicrophone(Sound sound, MediaPlugin::SamplesHandler heard)
    : m_sound(std::move(sound))
    , m_heard(std::move(heard))
{
    m_beat.startRepeating(beat, {this, &FileMicrophone::listen});
}

void FileMicrophone::listen()
{
    QList<float> samples;
    for (const qsizetype due = m_sound.samplesIn(Clock::elapsed() - m_start); m_position < due; ++m_position)
        samples.append(m_sound.samples.at(m_position % m_sound.samples.size()));
    m_heard(samples);
}
