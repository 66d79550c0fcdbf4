#pragma once

#include "foundation/api/ZQConfig.h"

/// What lies in the object store, as messages and butler records name it.
namespace StoredObject {

inline bool isAddress(const QString& text)
{
    return text.startsWith("http:") || text.startsWith("https:");
}

/// The image host followed by the key; an address stays as it is.
inline QString address(const QString& keyOrAddress)
{
    return isAddress(keyOrAddress) ? keyOrAddress : imageHostURL() + keyOrAddress;
}

} // namespace StoredObject
