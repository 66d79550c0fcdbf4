#pragma once

#include "platform/chat/ChatMessage.h"

/// A message with its content still encoded: what the wire and the store deal in.
struct StoredMessage {
    ChatMessage message; ///< Without its content.
    QString uid;         ///< The id on the wire, which the sender chose.
    QString objectName;
    QByteArray content;
};
