#pragma once

#include "platform/chat/MessageContent.h"

/// A picture named by its address. Nothing registers or sends it: pictures travel as `ImageContent`.
class RCImgMessage : public MessageContent {
public:
    std::optional<QString> imageUri;

    /// An empty address leaves `imageUri` absent.
    static RCImgMessage messageWithImgUrl(const QString& address);
    static QString getObjectName() { return "WV:ImgMsg"; }
    static int persistentFlag() { return 3; }

    QString objectName() const override { return getObjectName(); }
    QByteArray encode() const override;
    /// Reads only an object that is quoted as a JSON string, which is not what `encode` writes.
    void decodeWithData(const QByteArray& data) override;
};
