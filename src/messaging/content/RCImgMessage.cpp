#include "messaging/content/RCImgMessage.h"

#include "foundation/util/HelpCommon.h"
#include "platform/core/Console.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

RCImgMessage RCImgMessage::messageWithImgUrl(const QString& address)
{
    RCImgMessage content;
    if (!address.isEmpty())
        content.imageUri = address;
    return content;
}

QByteArray RCImgMessage::encode() const
{
    const QJsonObject json = imageUri ? QJsonObject{{"imageUri", *imageUri}} : QJsonObject();
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

void RCImgMessage::decodeWithData(const QByteArray& data)
{
    // Qt parses a bare value only as the element of an array.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + data + ']');
    Console::line("Json Object:");
    Console::line(wrapped.toJson(QJsonDocument::Compact));
    if (wrapped.array().size() != 1 || !wrapped[0].isString())
        return;
    const QJsonValue address = HelpCommon::dictionaryWithJsonString(wrapped[0].toString())["imageUri"];
    if (address.isString())
        imageUri = address.toString();
}
