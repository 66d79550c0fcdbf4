#include "platform/plugins/media/AacEncoder.h"

#include <algorithm>
#include <array>

namespace {

constexpr int bitsPerSample = 3;
constexpr int adtsHeaderSize = 7;
/// In the order of their indexes in an ADTS header.
constexpr std::array sampleRates{96000, 88200, 64000, 48000, 44100, 32000,
                                 24000, 22050, 16000, 12000, 11025, 8000};

/// The header of one frame of low-complexity mono AAC without a checksum.
QByteArray adtsHeader(int sampleRate, int payloadSize)
{
    const auto rate = std::ranges::find(sampleRates, sampleRate) - sampleRates.begin();
    const int size = adtsHeaderSize + payloadSize;
    const std::array<char, adtsHeaderSize> header{'\xFF',
                                                  '\xF1',
                                                  char(0x40 | rate << 2),
                                                  char(0x40 | size >> 11),
                                                  char(size >> 3),
                                                  char(size << 5 | 0x1F),
                                                  '\xFC'};
    return {header.data(), adtsHeaderSize};
}

} // namespace

AacEncoder::AacEncoder(int sampleRate)
    : m_codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_AAC)))
{
    m_codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_codec->sample_rate = sampleRate;
    m_codec->bit_rate = qint64(sampleRate) * bitsPerSample;
    av_channel_layout_default(&m_codec->ch_layout, 1);
    if (avcodec_open2(m_codec.get(), nullptr, nullptr) < 0)
        m_codec.reset();
}

void AacEncoder::append(const QList<float>& samples)
{
    m_waiting += samples;
    while (m_codec && m_waiting.size() >= m_codec->frame_size)
        encodeWaiting(m_codec->frame_size);
}

QByteArray AacEncoder::finish()
{
    if (m_codec && !m_waiting.isEmpty())
        encodeWaiting(int(m_waiting.size()));
    if (m_codec)
        encode(nullptr);
    return m_codec ? m_file : QByteArray();
}

void AacEncoder::encodeWaiting(int count)
{
    const Libav::Frame frame(av_frame_alloc());
    frame->format = m_codec->sample_fmt;
    frame->nb_samples = count;
    frame->pts = m_encodedSamples;
    av_channel_layout_copy(&frame->ch_layout, &m_codec->ch_layout);
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        m_codec.reset();
        return;
    }
    std::copy_n(m_waiting.cbegin(), count, reinterpret_cast<float*>(frame->data[0]));
    m_waiting.remove(0, count);
    m_encodedSamples += count;
    encode(frame.get());
}

/// No frame flushes the encoder.
void AacEncoder::encode(const AVFrame* frame)
{
    if (avcodec_send_frame(m_codec.get(), frame) < 0) {
        m_codec.reset();
        return;
    }
    const Libav::Packet packet(av_packet_alloc());
    while (avcodec_receive_packet(m_codec.get(), packet.get()) >= 0) {
        m_file += adtsHeader(m_codec->sample_rate, packet->size);
        m_file.append(reinterpret_cast<const char*>(packet->data), packet->size);
    }
}
