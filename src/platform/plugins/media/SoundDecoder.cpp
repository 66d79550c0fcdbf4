#include "platform/plugins/media/SoundDecoder.h"

#include <algorithm>

namespace {

constexpr int inputBufferSize = 4096;
/// A small file can stand for hours of sound; what lies beyond this is left out.
constexpr std::chrono::minutes longestSound{5};
/// Playlist formats are not among them, so that a file cannot name other files or addresses.
constexpr auto soundFormats = "aac,amr,caf,flac,mov,mp3,ogg,wav";

int readFile(void* file, uint8_t* data, int size)
{
    const qint64 count = static_cast<QBuffer*>(file)->read(reinterpret_cast<char*>(data), size);
    return count > 0 ? int(count) : AVERROR_EOF;
}

int64_t seekFile(void* opaque, int64_t position, int whence)
{
    auto* file = static_cast<QBuffer*>(opaque);
    if (whence == AVSEEK_SIZE)
        return file->size();
    const bool inside = whence == SEEK_SET && position >= 0 && position <= file->size();
    return inside && file->seek(position) ? position : -1;
}

} // namespace

Sound SoundDecoder::decode(const QByteArray& file, int sampleRate)
{
    SoundDecoder decoder(file, sampleRate);
    if (decoder.openContainer() && decoder.openCodec())
        decoder.readAll();
    return decoder.m_sound;
}

void SoundDecoder::releaseInput(AVIOContext** input)
{
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

SoundDecoder::SoundDecoder(const QByteArray& file, int sampleRate)
    : m_sound{.sampleRate = sampleRate}
{
    m_file.setData(file);
    m_file.open(QBuffer::ReadOnly);
    auto* buffer = static_cast<uint8_t*>(av_malloc(inputBufferSize));
    m_input.reset(avio_alloc_context(buffer, inputBufferSize, 0, &m_file, readFile, nullptr, seekFile));
}

bool SoundDecoder::openContainer()
{
    AVFormatContext* container = avformat_alloc_context();
    container->pb = m_input.get();
    container->format_whitelist = av_strdup(soundFormats);
    if (avformat_open_input(&container, nullptr, nullptr, nullptr) < 0)
        return false;
    m_container.reset(container);
    return avformat_find_stream_info(container, nullptr) >= 0;
}

bool SoundDecoder::openCodec()
{
    const AVCodec* kind = nullptr;
    m_stream = av_find_best_stream(m_container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &kind, 0);
    if (m_stream < 0)
        return false;
    m_codec.reset(avcodec_alloc_context3(kind));
    return avcodec_parameters_to_context(m_codec.get(), m_container->streams[m_stream]->codecpar) >= 0
           && avcodec_open2(m_codec.get(), kind, nullptr) >= 0;
}

void SoundDecoder::readAll()
{
    const Libav::Packet packet(av_packet_alloc());
    while (m_sound.samples.size() < m_sound.samplesIn(longestSound)
           && av_read_frame(m_container.get(), packet.get()) >= 0) {
        if (packet->stream_index == m_stream)
            decodePacket(packet.get());
        av_packet_unref(packet.get());
    }
    decodePacket(nullptr);
    if (swr_is_initialized(m_resampler.get()))
        append(nullptr);
}

/// A damaged packet is skipped; none flushes the decoder.
void SoundDecoder::decodePacket(const AVPacket* packet)
{
    if (avcodec_send_packet(m_codec.get(), packet) < 0)
        return;
    const Libav::Frame frame(av_frame_alloc());
    while (avcodec_receive_frame(m_codec.get(), frame.get()) >= 0) {
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        append(frame.get());
    }
}

/// No frame flushes the resampler.
void SoundDecoder::append(const AVFrame* frame)
{
    const Libav::Frame mono(av_frame_alloc());
    mono->format = AV_SAMPLE_FMT_FLT;
    mono->sample_rate = m_sound.sampleRate;
    av_channel_layout_default(&mono->ch_layout, 1);
    if (swr_convert_frame(m_resampler.get(), mono.get(), frame) >= 0)
        std::copy_n(reinterpret_cast<const float*>(mono->data[0]), mono->nb_samples,
                    std::back_inserter(m_sound.samples));
}
