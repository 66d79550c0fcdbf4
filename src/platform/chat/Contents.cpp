#include "platform/chat/Contents.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>

QByteArray BuiltInContent::encode() const
{
    QJsonObject json = members();
    if (extra)
        json["extra"] = *extra;
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

void BuiltInContent::decodeWithData(const QByteArray& data)
{
    const QJsonObject json = QJsonDocument::fromJson(data).object();
    m_complete = readMembers(json);
    extra = json["extra"].isString() ? std::optional(json["extra"].toString()) : std::nullopt;
}

TextContent::TextContent(QString text)
    : text(std::move(text))
{
}

QJsonObject TextContent::members() const
{
    return {{"text", text}};
}

bool TextContent::readMembers(const QJsonObject& json)
{
    text = json["text"].toString();
    return json["text"].isString();
}

ImageContent::ImageContent(QString key)
    : key(std::move(key))
{
}

QJsonObject ImageContent::members() const
{
    return {{"key", key}};
}

bool ImageContent::readMembers(const QJsonObject& json)
{
    key = json["key"].toString();
    return !key.isEmpty();
}

LocationContent::LocationContent(QString name, double latitude, double longitude)
    : name(std::move(name))
    , latitude(latitude)
    , longitude(longitude)
{
}

QJsonObject LocationContent::members() const
{
    return {{"name", name}, {"latitude", latitude}, {"longitude", longitude}};
}

bool LocationContent::readMembers(const QJsonObject& json)
{
    name = json["name"].toString();
    latitude = json["latitude"].toDouble(NAN);
    longitude = json["longitude"].toDouble(NAN);
    return std::abs(latitude) <= 90 && std::abs(longitude) <= 180;
}

VoiceContent::VoiceContent(QByteArray audio, qint64 duration)
    : audio(std::move(audio))
    , duration(duration)
{
}

QJsonObject VoiceContent::members() const
{
    return {{"audio", QString::fromLatin1(audio.toBase64())}, {"duration", duration}};
}

bool VoiceContent::readMembers(const QJsonObject& json)
{
    constexpr double longestDuration = 24 * 60 * 60;
    audio = QByteArray::fromBase64(json["audio"].toString().toLatin1());
    duration = qint64(std::clamp(json["duration"].toDouble(), 0.0, longestDuration));
    return !audio.isEmpty();
}
