#include "platform/chat/Outbox.h"

#include "platform/chat/ChatWire.h"

#include <algorithm>

namespace {

/// How long nothing may be confirmed before all that waits has failed.
constexpr Clock::Duration patience = 8s;

} // namespace

Outbox::Outbox(XmppLink& link, MessageStore& store)
    : m_link(link)
    , m_store(store)
{
    connect(&link, &XmppLink::opened, this, &Outbox::writeWaiting);
    connect(&link, &XmppLink::received, this, &Outbox::handleStanza);
    connect(&link, &XmppLink::dropped, this, &Outbox::handleDrop);
}

void Outbox::send(const StoredMessage& stored, const QString& pushText, const SendCallbacks& callbacks)
{
    m_entries.push_back({stored.message.messageId, ChatWire::chatStanza(stored, pushText), callbacks});
    if (m_entries.size() == 1)
        restartPatience();
    if (m_link.isOpen())
        write(m_entries.back());
    else
        m_link.retryNow();
}

void Outbox::failAll(int code)
{
    m_patience.stop();
    for (const Entry& entry : std::exchange(m_entries, {}))
        fail(entry, code);
}

bool Outbox::holds(qint64 messageId) const
{
    return std::ranges::find(m_entries, messageId, &Entry::messageId) != m_entries.end();
}

void Outbox::write(Entry& entry)
{
    entry.pingId = QString("confirm-%1").arg(++m_pingCount);
    m_link.send(entry.stanza);
    m_link.send({"iq",
                 {{"type", "get"}, {"id", entry.pingId}, {"to", m_link.self().domain}},
                 {{"ping", {{"xmlns", "urn:xmpp:ping"}}}}});
}

void Outbox::writeWaiting()
{
    for (Entry& entry : m_entries) {
        if (entry.pingId.isEmpty())
            write(entry);
    }
    restartPatience();
}

void Outbox::handleStanza(const XmlElement& stanza)
{
    if (ChatWire::isBounce(stanza)) {
        handleBounce(stanza["id"]);
        return;
    }
    if (stanza.name != "iq" || !m_link.isFromServer(stanza))
        return;
    const auto found = std::ranges::find(m_entries, stanza["id"], &Entry::pingId);
    if (found == m_entries.end())
        return;
    const Entry entry = std::move(*found);
    m_entries.erase(found);
    restartPatience();
    m_store.setStatus(entry.messageId, ChatMessage::Status::Sent);
    entry.callbacks.success(entry.messageId);
}

void Outbox::handleBounce(const QString& uid)
{
    const auto found =
        std::ranges::find(m_entries, uid, [](const Entry& entry) { return entry.stanza["id"]; });
    if (found == m_entries.end()) {
        bouncedLater(uid);
        return;
    }
    fail(*found, ChatError::Refused);
    m_entries.erase(found);
    restartPatience();
}

void Outbox::handleDrop()
{
    // Either all were written to the connection that ended, or all still wait for one.
    if (!m_entries.empty() && !m_entries.front().pingId.isEmpty())
        failAll(ChatError::NotConnected);
}

void Outbox::timeOut()
{
    const bool wasOpen = m_link.isOpen();
    failAll(wasOpen ? ChatError::TimedOut : ChatError::NotConnected);
    if (wasOpen)
        m_link.drop();
}

void Outbox::restartPatience()
{
    if (m_entries.empty())
        m_patience.stop();
    else
        m_patience.startOnce(patience, {this, &Outbox::timeOut});
}

void Outbox::fail(const Entry& entry, int code)
{
    if (code == ChatError::Refused)
        m_store.setRefused(entry.messageId);
    else
        m_store.setStatus(entry.messageId, ChatMessage::Status::Failed);
    Clock::post({this, [error = entry.callbacks.error, code, id = entry.messageId] { error(code, id); }});
}
