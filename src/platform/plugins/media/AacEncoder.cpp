#include "platform/plugins/media/AacEncoder.h"

#include "platform/plugins/media/Libav.h"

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

Libav::Codec openEncoder(int sampleRate)
{
    Libav::Codec codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_AAC)));
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = sampleRate;
    codec->bit_rate = qint64(sampleRate) * bitsPerSample;
    av_channel_layout_default(&codec->ch_layout, 1);

    AVDictionary* options = nullptr;
    av_dict_set(&options, "aac_coder", "fast", 0); // A minute is encoded while the finger lifts.
    const bool opened = avcodec_open2(codec.get(), nullptr, &options) >= 0;
    av_dict_free(&options);
    return opened ? std::move(codec) : nullptr;
}

Libav::Frame frameAt(const AVCodecContext& codec, const QList<float>& samples, qsizetype first)
{
    Libav::Frame frame(av_frame_alloc());
    frame->format = codec.sample_fmt;
    frame->nb_samples = int(std::min<qsizetype>(codec.frame_size, samples.size() - first));
    frame->pts = first;
    av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout);
    if (av_frame_get_buffer(frame.get(), 0) >= 0)
        std::copy_n(samples.begin() + first, frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
    return frame;
}

/// No frame flushes the encoder.
bool appendEncoded(AVCodecContext* codec, const AVFrame* frame, QByteArray& file)
{
    if (avcodec_send_frame(codec, frame) < 0)
        return false;
    const Libav::Packet packet(av_packet_alloc());
    while (avcodec_receive_packet(codec, packet.get()) >= 0) {
        file += adtsHeader(codec->sample_rate, packet->size);
        file.append(reinterpret_cast<const char*>(packet->data), packet->size);
    }
    return true;
}

} // namespace

QByteArray AacEncoder::encode(const Sound& sound)
{
    const Libav::Codec codec = openEncoder(sound.sampleRate);
    if (!codec || sound.samples.isEmpty())
        return {};
    QByteArray file;
    for (qsizetype first = 0; first < sound.samples.size(); first += codec->frame_size) {
        if (!appendEncoded(codec.get(), frameAt(*codec, sound.samples, first).get(), file))
            return {};
    }
    return appendEncoded(codec.get(), nullptr, file) ? file : QByteArray();
}
