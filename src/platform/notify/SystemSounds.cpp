#include "platform/notify/SystemSounds.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/media/Media.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <numbers>

namespace {

constexpr int sampleRate = 22050;
constexpr auto noteGap = 110ms;
constexpr auto noteLength = 450ms;
constexpr auto chimeLength = 2 * noteGap + noteLength;
constexpr double loudness = 0.25;
constexpr double decayPerSecond = 11;

/// Three rising, bell-like notes.
Sound chime()
{
    Sound sound{sampleRate, {}};
    qsizetype start = 0;
    for (const double pitch : {784.0, 1046.5, 1318.5}) {
        sound.samples.resize(start + sound.samplesIn(noteLength));
        for (qsizetype index = start; index < sound.samples.size(); ++index) {
            const double time = static_cast<double>(index - start) / sampleRate;
            sound.samples[index] += static_cast<float>(loudness * std::exp(-decayPerSecond * time)
                                                       * std::sin(2 * std::numbers::pi * pitch * time));
        }
        start += sound.samplesIn(noteGap);
    }
    return sound;
}

/// Spares a bare machine the media plug-in, whose search for devices is slow.
bool mayHaveSpeaker()
{
    return Device::hasSessionBus() || QFile::exists("/dev/snd");
}

} // namespace

SystemSounds& SystemSounds::shared()
{
    static auto* sounds = new SystemSounds;
    return *sounds;
}

SystemSounds::SystemSounds()
    : QObject(qApp)
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_speaker.reset(); });
}

void SystemSounds::play(int sound)
{
    if (sound == newMessage && !m_ringing.isActive() && mayHaveSpeaker() && Media::plugin()) {
        m_speaker = Media::plugin()->openSpeaker(chime());
        m_ringing.startOnce(chimeLength, {});
    }
    emit played(sound);
}
