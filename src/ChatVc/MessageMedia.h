#pragma once

#include "platform/chat/ChatMessage.h"

/// Where the picture, map snapshot or voice clip of a message lies.
namespace MessageMedia {

/// Stands for the key of a stored message whose file has not been uploaded yet.
inline constexpr auto pendingKey = "pending";

/// In the object store; empty for a content that keeps nothing there.
QString key(const ChatMessage& message);
bool awaitsUpload(const ChatMessage& message);

/// The local file, which need not exist; empty for a text.
QString path(const ChatMessage& message);
bool hasFile(const ChatMessage& message);

/// The local file if it exists, else the address on the image host; empty when there is neither.
QString urlOrPath(const ChatMessage& message);

} // namespace MessageMedia
