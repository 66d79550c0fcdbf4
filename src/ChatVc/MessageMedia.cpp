#include "ChatVc/MessageMedia.h"

#include "foundation/api/ZQConfig.h"
#include "foundation/util/SharedValues.h"
#include "messaging/content/RCCustomVoiceMessage.h"
#include "platform/chat/Contents.h"

#include <QFileInfo>

QString MessageMedia::key(const ChatMessage& message)
{
    if (const auto* picture = message.contentAs<ImageContent>())
        return picture->key;
    if (const auto* voice = message.contentAs<RCCustomVoiceMessage>())
        return voice->voiceUrl.value_or(QString());
    return {};
}

bool MessageMedia::awaitsUpload(const ChatMessage& message)
{
    return message.isOutgoing() && key(message) == pendingKey;
}

QString MessageMedia::path(const ChatMessage& message)
{
    if (message.contentAs<TextContent>())
        return {};
    const bool voice = message.contentAs<RCCustomVoiceMessage>() || message.contentAs<VoiceContent>();
    return localMediaPathForMessage(message.messageId, voice);
}

bool MessageMedia::hasFile(const ChatMessage& message)
{
    return QFileInfo::exists(path(message));
}

QString MessageMedia::urlOrPath(const ChatMessage& message)
{
    if (hasFile(message))
        return path(message);
    return key(message).isEmpty() || awaitsUpload(message) ? QString() : imageHostURL() + key(message);
}
