#pragma once

#include "platform/media/MediaPlugin.h"
#include "platform/plugins/media/Libav.h"

/// Mono AAC in ADTS frames.
class AacEncoder : public MediaPlugin::Encoder {
public:
    explicit AacEncoder(int sampleRate);

    void append(const QList<float>& samples) override;
    QByteArray finish() override;

private:
    void encodeWaiting(int count);
    void encode(const AVFrame* frame);

    Libav::Codec m_codec; ///< None after a failure.
    QList<float> m_waiting;
    qint64 m_encodedSamples = 0;
    QByteArray m_file;
};
