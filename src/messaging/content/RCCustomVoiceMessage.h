#pragma once

#include "platform/chat/MessageContent.h"

/// A voice clip that lies in the object store: the message carries only its key and its length.
class RCCustomVoiceMessage : public MessageContent {
public:
    std::optional<QString> voiceUrl;
    qint64 duration = 0; ///< Whole seconds.

    /// An empty key leaves `voiceUrl` absent.
    static RCCustomVoiceMessage messageInit(const QString& key, qint64 duration);
    static QString getObjectName() { return "WV:VcMsg"; }
    /// Stored and counted, like the built-in contents.
    static int persistentFlag() { return 3; }

    QString objectName() const override { return getObjectName(); }
    QByteArray encode() const override;
    /// A member that is missing or of another type leaves its field as it is.
    void decodeWithData(const QByteArray& data) override;
};
