#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What a chat message carries. A content of the application's own derives from this class and is
/// registered with `MessagingClient::registerContentType`.
class MessageContent {
public:
    virtual ~MessageContent() = default;

    /// The name of the content's type, on the wire and in the store.
    virtual QString objectName() const = 0;
    /// JSON text.
    virtual QByteArray encode() const = 0;
    /// Only ever given a JSON object by the client.
    virtual void decodeWithData(const QByteArray& data) = 0;
    /// Whether the content has what it takes to be shown. A received one that has not is dropped.
    virtual bool isComplete() const { return true; }

    /// A text that holds JSON. Only the built-in contents carry one.
    std::optional<QString> extra;
};
