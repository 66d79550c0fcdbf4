#pragma once

#include "platform/chat/MessageContent.h"

#include <QMetaType>

#include <memory>

/// One message of a private conversation, as the store holds it. It can travel in a `QVariant`.
struct ChatMessage {
    /// The store keeps these numbers.
    enum class Status { Sending = 0, Failed = 1, Sent = 2, Received = 3 };

    qint64 messageId = -1; ///< The local id: larger for later messages, never used twice.
    QString targetId;      ///< The partner of the conversation, in either direction.
    QString senderUserId;
    Status status = Status::Received;
    qint64 sentTime = 0;                           ///< Milliseconds since 1970.
    qint64 receivedTime = 0;                       ///< When it reached this device; milliseconds since 1970.
    std::shared_ptr<const MessageContent> content; ///< Never null in a message from the client.
    /// Received out of the server's archive into a store that had never caught up: what another device or a
    /// lost file had seen, so no news.
    bool isHistory = false;

    bool isOutgoing() const { return status != Status::Received; }

    /// None when the content is of another type.
    template <typename Content>
    const Content* contentAs() const
    {
        return dynamic_cast<const Content*>(content.get());
    }
};

Q_DECLARE_METATYPE(ChatMessage)
