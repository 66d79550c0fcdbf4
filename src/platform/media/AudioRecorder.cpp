#include "platform/media/AudioRecorder.h"

#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/media/Media.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr auto meterWindow = 100ms;

} // namespace

AudioRecorder::AudioRecorder(QString path, int sampleRate)
    : m_path(std::move(path))
    , m_recording{.sampleRate = sampleRate}
{
}

bool AudioRecorder::record()
{
    m_start.reset();
    m_recording.samples.clear();
    if (Media::plugin() && openSource(*Media::plugin()))
        m_start = Clock::elapsed();
    return isRecording();
}

bool AudioRecorder::stop()
{
    if (!isRecording())
        return false;
    listenToStandIn();
    m_start.reset();
    m_microphone.reset();
    const QByteArray file = Media::plugin()->encodeAac(m_recording);
    m_recording.samples = {};
    return !file.isEmpty() && Files::write(m_path, file);
}

float AudioRecorder::averagePower()
{
    listenToStandIn();
    const auto& samples = m_recording.samples;
    const qsizetype count = std::min(samples.size(), m_recording.samplesIn(meterWindow));
    const auto window = samples.cend() - count;
    const float energy = std::inner_product(window, samples.cend(), window, 0.0F);
    return energy > 0 ? std::max(silence, 10 * std::log10(energy / float(count))) : silence;
}

bool AudioRecorder::openSource(MediaPlugin& plugin)
{
    if (const QString& file = Settings::current().microphoneFile; !file.isEmpty()) {
        m_standIn = plugin.decode(Files::read(file).value_or(QByteArray()), m_recording.sampleRate);
        return !m_standIn.samples.isEmpty();
    }
    m_standIn = {};
    m_microphone = plugin.openMicrophone(m_recording.sampleRate,
                                         [this](const QList<float>& heard) { m_recording.samples += heard; });
    return m_microphone != nullptr;
}

/// The stand-in is heard in a loop, as fast as the clock runs.
void AudioRecorder::listenToStandIn()
{
    if (!m_start || m_standIn.samples.isEmpty())
        return;
    const qsizetype due = m_recording.samplesIn(Clock::elapsed() - *m_start);
    for (qsizetype index = m_recording.samples.size(); index < due; ++index)
        m_recording.samples.append(m_standIn.samples.at(index % m_standIn.samples.size()));
}
