#pragma once

#include "platform/media/MediaPlugin.h"
#include "platform/plugins/media/Libav.h"

#include <QBuffer>

/// Reads a sound file that is in memory, whoever made it, as one channel at a chosen rate.
class SoundDecoder {
public:
    /// No samples when the bytes are no sound file.
    static Sound decode(const QByteArray& file, int sampleRate);

private:
    static void releaseInput(AVIOContext** input);

    SoundDecoder(const QByteArray& file, int sampleRate);
    bool openContainer();
    bool openCodec();
    void readAll();
    void decodePacket(const AVPacket* packet);
    void append(const AVFrame* frame);

    QBuffer m_file;
    Sound m_sound;
    std::unique_ptr<AVIOContext, Libav::Releaser<releaseInput>> m_input;
    Libav::Container m_container;
    Libav::Codec m_codec;
    Libav::Resampler m_resampler{swr_alloc()};
    int m_stream = -1;
};
