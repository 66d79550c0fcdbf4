#include "platform/plugins/media/SystemMedia.h"

#include "platform/plugins/media/AacEncoder.h"
#include "platform/plugins/media/SoundDecoder.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

constexpr float fluentFrameRate = 15;

QAudioFormat monoFormat(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

QList<float> readSamples(QIODevice& stream)
{
    const QByteArray bytes = stream.readAll();
    const auto* first = reinterpret_cast<const float*>(bytes.constData());
    return {first, first + bytes.size() / sizeof(float)};
}

/// The largest picture among those that still move fluently is the best.
auto merit(const QCameraFormat& format)
{
    return std::pair(format.maxFrameRate() >= fluentFrameRate,
                     format.resolution().width() * format.resolution().height());
}

QCameraDevice rearOrDefaultCamera()
{
    const auto cameras = QMediaDevices::videoInputs();
    const auto rear = std::ranges::find(cameras, QCameraDevice::BackFace, &QCameraDevice::position);
    return rear != cameras.end() ? *rear : QMediaDevices::defaultVideoInput();
}

} // namespace

SystemMedia::SystemMedia()
{
    av_log_set_level(AV_LOG_QUIET);
}

std::unique_ptr<MediaPlugin::Encoder> SystemMedia::openAacEncoder(int sampleRate)
{
    return std::make_unique<AacEncoder>(sampleRate);
}

Sound SystemMedia::decode(const QByteArray& file, int sampleRate)
{
    return SoundDecoder::decode(file, sampleRate);
}

std::unique_ptr<QObject> SystemMedia::openMicrophone(int sampleRate, SamplesHandler heard)
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return nullptr;
    auto source = std::make_unique<QAudioSource>(device, monoFormat(sampleRate));
    QIODevice* stream = source->start();
    if (!stream || source->error() != QAudio::NoError)
        return nullptr;
    connect(stream, &QIODevice::readyRead, source.get(), [stream, heard] { heard(readSamples(*stream)); });
    return source;
}

std::unique_ptr<QObject> SystemMedia::openSpeaker(const Sound& sound)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    auto sink = std::make_unique<QAudioSink>(device, monoFormat(sound.sampleRate));
    auto* stream = new QBuffer(sink.get());
    stream->setData(reinterpret_cast<const char*>(sound.samples.constData()),
                    int(sound.samples.size() * sizeof(float)));
    stream->open(QBuffer::ReadOnly);
    sink->start(stream);
    return sink;
}

std::unique_ptr<QObject> SystemMedia::openCamera(PictureHandler seen)
{
    const QCameraDevice device = rearOrDefaultCamera();
    if (device.isNull())
        return nullptr;
    auto session = std::make_unique<QMediaCaptureSession>();
    auto* camera = new QCamera(device, session.get());
    if (const auto formats = device.videoFormats(); !formats.isEmpty())
        camera->setCameraFormat(std::ranges::max(formats, {}, merit));
    auto* sink = new QVideoSink(session.get());
    connect(sink, &QVideoSink::videoFrameChanged, sink, [seen](const QVideoFrame& frame) {
        if (frame.isValid())
            seen(frame.toImage());
    });
    connect(
        camera, &QCamera::errorOccurred, camera, [seen] { seen({}); }, Qt::QueuedConnection);
    session->setCamera(camera);
    session->setVideoSink(sink);
    camera->start();
    return session;
}

bool SystemMedia::hasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}
