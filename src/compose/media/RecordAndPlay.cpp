#include "compose/media/RecordAndPlay.h"

#include "platform/core/Console.h"
#include "platform/core/Files.h"

#include <QUrl>

namespace {

constexpr int sampleRate = 8000;

/// A moment of the clock as seconds since 1970.
QString dateOf(Clock::Duration moment)
{
    const qint64 milliseconds = Clock::now().toMSecsSinceEpoch() - (Clock::elapsed() - moment).count();
    return QString::number(double(milliseconds) / 1000, 'f');
}

} // namespace

void RecordAndPlay::initAudio()
{
    m_url = Files::documents() + "/pinyin.aac";
    m_recorder = std::make_unique<AudioRecorder>(m_url, sampleRate);
    Console::line("URL=" + QUrl::fromLocalFile(m_url).toString());
}

void RecordAndPlay::recordAudio()
{
    if (!m_recorder)
        initAudio();
    if (m_recorder->record())
        Console::line("qidong 1");
    Console::line(QString("刚启动时是不是正在录音………………%1").arg(int(m_recorder->isRecording())));
    m_startTime = Clock::elapsed();
}

std::optional<VoiceClip> RecordAndPlay::stopAudio()
{
    if (!m_recorder)
        initAudio();
    m_stopTime = Clock::elapsed();
    Console::line(QString("finishSpeech :%1 |%2  shijiancha %3")
                      .arg(dateOf(m_startTime), dateOf(m_stopTime))
                      .arg(length()));
    // After a recording that failed, the file still holds the one before.
    const auto data = m_recorder->stop() ? Files::read(m_url) : std::nullopt;
    if (!data)
        return std::nullopt;
    return VoiceClip{*data, length()};
}

double RecordAndPlay::length() const
{
    const auto tenths = (m_stopTime - m_startTime) / 100ms;
    return double(tenths) / 10;
}

void RecordAndPlay::playAudio(const QByteArray& data)
{
    if (m_avPlay && m_avPlay->isPlaying()) {
        m_avPlay->stop();
        return;
    }
    m_avPlay = AudioPlayer::withData(data);
    if (m_avPlay)
        m_avPlay->play();
    Console::line(QString("播放成功%1").arg(int(m_avPlay != nullptr)));
}
