#include "chat/Conversation.h"

#include "chat/Prosody.h"
#include "core/Random.h"

#include <QJsonDocument>

namespace {

QString compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

XmlElement envelope(const QString& type, const QString& staffId, const QString& memberId)
{
    return {"message",
            {{"type", type},
             {"id", Random::token()},
             {"from", staffId + '@' + Domain::staff},
             {"to", memberId + '@' + Domain::members}}};
}

} // namespace

void Conversation::say(const QString& text, const QJsonObject& extra) const
{
    send("text", {{"text", text}}, text, extra);
}

void Conversation::send(const QString& type, QJsonObject content, const QString& pushText,
                        const QJsonObject& extra) const
{
    QJsonObject wholeExtra = describe(staff);
    for (const QString& key : extra.keys())
        wholeExtra[key] = extra[key];
    content["extra"] = compact(wholeExtra);

    XmlElement message = envelope("chat", staff["id"].toString(), memberId);
    message.children = {{.name = "body", .text = pushText},
                        {"content", {{"xmlns", chatNamespace}, {"type", type}}, {}, compact(content)}};
    line.send(message.toXml());
}

void Conversation::push(const QJsonObject& payload) const
{
    XmlElement message = envelope("headline", "push", memberId);
    message.children = {{"payload", {{"xmlns", "urn:silkorbit:push:1"}}, {}, compact(payload)}};
    line.send(message.toXml());
}

QJsonObject Conversation::describe(const QJsonObject& staff)
{
    return {{"targetId", staff["id"]},
            {"staffType", staff["type"]},
            {"nickname", staff["nickname"]},
            {"avatar", staff["avatar"]}};
}
