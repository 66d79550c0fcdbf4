#include "platform/media/AudioRecorder.h"

#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/media/FileMicrophone.h"
#include "platform/media/Media.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr auto meterWindow = 100ms;

} // namespace

AudioRecorder::AudioRecorder(QString path, int sampleRate)
    : m_path(std::move(path))
    , m_lastMoment{.sampleRate = sampleRate}
{
}

bool AudioRecorder::record()
{
    MediaPlugin* plugin = Media::plugin();
    if (!plugin)
        return false;
    m_lastMoment.samples.clear();
    m_encoder = plugin->openAacEncoder(m_lastMoment.sampleRate);
    m_microphone = openMicrophone(*plugin);
    return isRecording();
}

bool AudioRecorder::stop()
{
    if (!isRecording())
        return false;
    m_microphone.reset();
    const QByteArray file = m_encoder->finish();
    return !file.isEmpty() && Files::write(m_path, file);
}

float AudioRecorder::averagePower() const
{
    const QList<float>& samples = m_lastMoment.samples;
    const float energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F);
    return energy > 0 ? std::max(silence, 10 * std::log10(energy / float(samples.size()))) : silence;
}

std::unique_ptr<QObject> AudioRecorder::openMicrophone(MediaPlugin& plugin)
{
    const auto heard = std::bind_front(&AudioRecorder::hear, this);
    const QString& file = Settings::current().microphoneFile;
    if (file.isEmpty())
        return plugin.openMicrophone(m_lastMoment.sampleRate, heard);
    Sound sound = plugin.decode(Files::read(file).value_or(QByteArray()), m_lastMoment.sampleRate);
    return sound.samples.isEmpty() ? nullptr : std::make_unique<FileMicrophone>(std::move(sound), heard);
}

void AudioRecorder::hear(const QList<float>& samples)
{
    m_encoder->append(samples);
    QList<float>& kept = m_lastMoment.samples;
    kept += samples;
    kept.remove(0, std::max<qsizetype>(0, kept.size() - m_lastMoment.samplesIn(meterWindow)));
}
