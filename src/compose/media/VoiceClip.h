#pragma once

#include <QByteArray>

/// A finished recording.
struct VoiceClip {
    QByteArray data;    ///< 8 kHz mono AAC.
    double seconds = 0; ///< Cut down to tenths.
};
