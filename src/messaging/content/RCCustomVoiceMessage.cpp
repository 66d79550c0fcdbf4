#include "messaging/content/RCCustomVoiceMessage.h"

#include "platform/core/Console.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

RCCustomVoiceMessage RCCustomVoiceMessage::messageInit(const QString& key, qint64 duration)
{
    RCCustomVoiceMessage content;
    if (!key.isEmpty())
        content.voiceUrl = key;
    content.duration = duration;
    return content;
}

QByteArray RCCustomVoiceMessage::encode() const
{
    const QJsonObject json =
        voiceUrl ? QJsonObject{{"url", *voiceUrl}, {"duration", duration}} : QJsonObject();
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

void RCCustomVoiceMessage::decodeWithData(const QByteArray& data)
{
    const QJsonDocument json = QJsonDocument::fromJson(data);
    Console::line("Json Object:");
    Console::line(json.toJson(QJsonDocument::Compact));
    if (json["duration"].isDouble())
        duration = QJsonValue(std::trunc(json["duration"].toDouble())).toInteger(duration);
    if (json["url"].isString())
        voiceUrl = json["url"].toString();
}
