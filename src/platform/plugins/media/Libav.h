#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <memory>

/// Owning pointers to the objects of libav.
namespace Libav {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(&object); }
};

using Codec = std::unique_ptr<AVCodecContext, Releaser<avcodec_free_context>>;
using Container = std::unique_ptr<AVFormatContext, Releaser<avformat_close_input>>;
using Frame = std::unique_ptr<AVFrame, Releaser<av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, Releaser<av_packet_free>>;
using Resampler = std::unique_ptr<SwrContext, Releaser<swr_free>>;

} // namespace Libav
