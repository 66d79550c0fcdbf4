#include "platform/media/AudioPlayer.h"

#include "platform/media/Media.h"

namespace {

constexpr int sampleRate = 16000;

} // namespace

std::unique_ptr<AudioPlayer> AudioPlayer::withData(const QByteArray& file)
{
    Sound sound = Media::plugin() ? Media::plugin()->decode(file, sampleRate) : Sound();
    if (sound.samples.isEmpty())
        return nullptr;
    return std::unique_ptr<AudioPlayer>(new AudioPlayer(std::move(sound)));
}

AudioPlayer::AudioPlayer(Sound sound)
    : m_sound(std::move(sound))
{
}

Clock::Duration AudioPlayer::duration() const
{
    return Clock::Duration(m_sound.samples.size() * 1000 / m_sound.sampleRate);
}

void AudioPlayer::play()
{
    m_speaker = Media::plugin()->openSpeaker(m_sound);
    // The speaker stays open past the end, because it lags behind the clock by its buffer.
    m_end.startOnce(duration(), {this, [this] { emit finished(); }});
}

void AudioPlayer::stop()
{
    m_end.stop();
    m_speaker.reset();
}
