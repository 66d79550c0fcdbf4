#pragma once

#include "platform/media/MediaPlugin.h"

namespace Media {

/// Loads the plug-in on first use; none when it is not installed.
MediaPlugin* plugin();

} // namespace Media
