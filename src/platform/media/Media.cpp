#include "platform/media/Media.h"

#include "platform/core/Plugins.h"

MediaPlugin* Media::plugin()
{
    return qobject_cast<MediaPlugin*>(Plugins::load("media"));
}
