#include "platform/chat/ChatWire.h"

#include "platform/core/Clock.h"
#include "platform/core/Settings.h"

namespace {

constexpr auto chatNamespace = "urn:silkorbit:chat:1";
constexpr auto pushNamespace = "urn:silkorbit:push:1";

bool isStaff(const Jid& address)
{
    return !address.node.isEmpty() && address.isOf(Settings::current().chatStaffDomain);
}

/// JSON escapes the other characters that XML forbids by itself; with these two, all of them arrive as they
/// were.
QString jsonForXml(const QByteArray& json)
{
    return QString::fromUtf8(json).replace(QChar(0xFFFE), "\\ufffe").replace(QChar(0xFFFF), "\\uffff");
}

} // namespace

XmlElement ChatWire::chatStanza(const StoredMessage& stored, const QString& pushText)
{
    const Jid partner{stored.message.targetId, Settings::current().chatStaffDomain};
    const XmlElement body{.name = "body", .text = pushText};
    const XmlElement content{.name = "content",
                             .attributes = {{"xmlns", chatNamespace}, {"type", stored.objectName}},
                             .text = jsonForXml(stored.content)};
    return {"message", {{"type", "chat"}, {"id", stored.uid}, {"to", partner.toString()}}, {body, content}};
}

std::optional<StoredMessage> ChatWire::readChat(const XmlElement& stanza, const XmlElement& delay,
                                                const Jid& self)
{
    const XmlElement& content = stanza.child("content", chatNamespace);
    const Jid sender = Jid::parse(stanza["from"]);
    const bool isOwn = sender == self;
    const Jid partner = isOwn ? Jid::parse(stanza["to"]) : sender;
    if (stanza["type"] != "chat" || !content || !isStaff(partner))
        return std::nullopt;

    const qint64 now = Clock::now().toMSecsSinceEpoch();
    const QDateTime stamp = stampOf(delay);
    return StoredMessage{
        .message = {.targetId = partner.node,
                    .senderUserId = sender.node,
                    .status = isOwn ? ChatMessage::Status::Sent : ChatMessage::Status::Received,
                    .sentTime = stamp.isValid() ? stamp.toMSecsSinceEpoch() : now,
                    .receivedTime = now},
        .uid = stanza["id"],
        .objectName = content["type"],
        .content = content.text.toUtf8()};
}

std::optional<QByteArray> ChatWire::readPush(const XmlElement& stanza)
{
    const XmlElement& payload = stanza.child("payload", pushNamespace);
    const Jid pushAddress{"push", Settings::current().chatStaffDomain};
    if (stanza["type"] != "headline" || !payload || Jid::parse(stanza["from"]) != pushAddress)
        return std::nullopt;
    return payload.text.toUtf8();
}

QDateTime ChatWire::stampOf(const XmlElement& delay)
{
    return QDateTime::fromString(delay["stamp"], Qt::ISODateWithMs);
}

bool ChatWire::isBounce(const XmlElement& stanza)
{
    return stanza.name == "message" && stanza["type"] == "error"
           && Jid::parse(stanza["from"]).isOf(Settings::current().chatStaffDomain);
}
