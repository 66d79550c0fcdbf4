#pragma once

#include "platform/chat/StoredMessage.h"
#include "platform/xmpp/Jid.h"
#include "platform/xmpp/XmlElement.h"

#include <QDateTime>

/// How messages and pushes look as stanzas, and whose are believed.
namespace ChatWire {

XmlElement chatStanza(const StoredMessage& stored, const QString& pushText);

/// A chat message between `self` and staff, in either direction; none for any other stanza.
/// `delay` is the element that says when it was sent, if there is one.
std::optional<StoredMessage> readChat(const XmlElement& stanza, const XmlElement& delay, const Jid& self);
/// None unless the stanza is a push from the push address.
std::optional<QByteArray> readPush(const XmlElement& stanza);
/// When a delayed stanza was sent, by the server's clock; invalid without a stamp.
QDateTime stampOf(const XmlElement& delay);
/// Whether the stanza returns a message that could not be delivered; its "id" is that message's.
bool isBounce(const XmlElement& stanza);

} // namespace ChatWire
