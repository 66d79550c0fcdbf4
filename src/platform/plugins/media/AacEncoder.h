#pragma once

#include "platform/media/MediaPlugin.h"

namespace AacEncoder {

/// AAC in ADTS frames; empty when there is nothing to encode.
QByteArray encode(const Sound& sound);

} // namespace AacEncoder
