#include "platform/chat/CatchUp.h"

#include "platform/chat/ChatWire.h"

#include <QUuid>

namespace {

constexpr auto archiveNamespace = "urn:xmpp:mam:2";
constexpr auto pagingNamespace = "http://jabber.org/protocol/rsm";
constexpr auto delayNamespace = "urn:xmpp:delay";
constexpr int pageSize = 250;
// As long as a connection attempt may take. A page comes in seconds on a working line, and one that is cut
// short is not lost: the next connection goes on from the last entry taken.
constexpr Clock::Duration answerDeadline = 30s;

/// The id that the user's own archive gave a live message; the server removes forged ones.
QString archiveIdOf(const XmlElement& stanza, const Jid& self)
{
    for (const XmlElement& child : stanza.children) {
        if (child.name == "stanza-id" && child["xmlns"] == "urn:xmpp:sid:0" && child["by"] == self.toString())
            return child["id"];
    }
    return {};
}

} // namespace

CatchUp::CatchUp(XmppLink& link, MessageStore& store)
    : m_link(link)
    , m_store(store)
{
    connect(&link, &XmppLink::opened, this, &CatchUp::begin);
    connect(&link, &XmppLink::received, this, &CatchUp::handleStanza);
}

void CatchUp::begin()
{
    m_held.clear();
    m_positions.clear();
    m_storeMade = m_store.madeAt();
    // A new store, on another device or in place of a lost file, is first filled with the past.
    m_fillsHistory = !m_store.hasCaughtUp();
    m_pastEnd = m_store.pastEnd();
    if (m_fillsHistory && m_pastEnd.isEmpty())
        requestPastEnd();
    else
        requestPage(m_store.archivePosition());
}

void CatchUp::requestPastEnd()
{
    m_seeksPastEnd = true;
    m_after.clear();
    query({"set", {{"xmlns", pagingNamespace}}, {{.name = "max", .text = "1"}, {.name = "before"}}});
}

void CatchUp::requestPage(const QString& after)
{
    m_seeksPastEnd = false;
    m_after = after;
    m_positions.insert(after);
    XmlElement page{
        "set", {{"xmlns", pagingNamespace}}, {{.name = "max", .text = QString::number(pageSize)}}};
    if (!after.isEmpty())
        page.children.push_back({.name = "after", .text = after});
    // The link has already sent its presence, so whatever the archive's last page misses comes live.
    query(page);
}

void CatchUp::query(const XmlElement& page)
{
    m_queryId = QUuid::createUuid().toString(QUuid::Id128);
    const XmlElement query{"query", {{"xmlns", archiveNamespace}, {"queryid", m_queryId}}, {page}};
    m_link.send({"iq", {{"type", "set"}, {"id", m_queryId}}, {query}});
    m_deadline.startOnce(answerDeadline, {this, &CatchUp::giveUp});
}

void CatchUp::finish()
{
    m_queryId.clear();
    m_deadline.stop();
    // The end of the past is no longer in the archive, or there is no archive.
    if (std::exchange(m_fillsHistory, false))
        m_store.setCaughtUp();
    for (const Arrival& arrival : std::exchange(m_held, {}))
        emit arrived(arrival);
}

void CatchUp::giveUp()
{
    // A timer of a connection that has since gone.
    if (m_queryId.isEmpty() || !m_link.isOpen())
        return;
    m_queryId.clear();
    // Shown now, but without their places, so that the next connection still reads what came before them.
    for (Arrival arrival : std::exchange(m_held, {})) {
        arrival.archiveId.clear();
        emit arrived(arrival);
    }
    m_link.drop();
}

void CatchUp::handleStanza(const XmlElement& stanza)
{
    const bool mayAnswer = !m_queryId.isEmpty() && m_link.isFromServer(stanza);
    const XmlElement& result = stanza.child("result", archiveNamespace);
    if (mayAnswer && stanza.name == "iq" && stanza["id"] == m_queryId)
        m_seeksPastEnd ? handlePastEnd(stanza) : handlePageEnd(stanza);
    else if (mayAnswer && result["queryid"] == m_queryId && !m_seeksPastEnd)
        handleArchived(result);
    else if (stanza.name == "message")
        handleLive(stanza);
}

void CatchUp::handleLive(const XmlElement& stanza)
{
    const Arrival arrival =
        read(stanza, stanza.child("delay", delayNamespace), archiveIdOf(stanza, m_link.self()));
    // One that is not in the archive cannot be fetched again, so it is never held.
    if (m_queryId.isEmpty() || arrival.archiveId.isEmpty())
        emit arrived(arrival);
    else
        m_held.append(arrival);
}

void CatchUp::handleArchived(const XmlElement& result)
{
    emit arrived(readArchived(result.child("forwarded", "urn:xmpp:forward:0"), result["id"]));
    if (result["id"] == m_pastEnd)
        m_fillsHistory = false;
}

Arrival CatchUp::readArchived(const XmlElement& forwarded, const QString& archiveId) const
{
    const XmlElement& stanza = forwarded.child("message");
    // Another user's message is none of this user's business, but it still moves the position on.
    if (!concernsSelf(stanza))
        return {.archiveId = archiveId};
    const XmlElement& delay = forwarded.child("delay", delayNamespace);
    Arrival arrival = read(stanza, delay, archiveId);
    // Live, the outbox hears of a bounce; one that came while the user was away is only in the archive.
    if (ChatWire::isBounce(stanza))
        arrival.bounced = stanza["id"];
    // The store may have been made long before it first reached the archive, and what came since is news.
    const QDateTime sent = ChatWire::stampOf(delay);
    const bool sentLater = sent.isValid() && m_storeMade.isValid() && sent > m_storeMade;
    if (arrival.message)
        arrival.message->message.isHistory = m_fillsHistory && !sentLater;
    return arrival;
}

bool CatchUp::concernsSelf(const XmlElement& stanza) const
{
    const Jid self = m_link.self();
    return Jid::parse(stanza["from"]) == self || Jid::parse(stanza["to"]) == self;
}

void CatchUp::handlePageEnd(const XmlElement& reply)
{
    const XmlElement& end = reply.child("fin", archiveNamespace);
    const QString last = end.child("set", pagingNamespace).child("last").text;
    const bool isComplete = end["complete"] == "true" || end["complete"] == "1" || last.isEmpty();
    // A server that pages in a ring would be asked for ever.
    const bool goesBack = m_positions.contains(last);
    if (reply["type"] == "error")
        handleRefusal(reply.child("error"));
    else if (isComplete || goesBack)
        finish();
    else
        requestPage(last);
}

void CatchUp::handlePastEnd(const XmlElement& reply)
{
    const QString last =
        reply.child("fin", archiveNamespace).child("set", pagingNamespace).child("last").text;
    if (reply["type"] == "error")
        return handleRefusal(reply.child("error"));
    if (last.isEmpty()) {
        // Whatever comes to an empty archive is news.
        m_fillsHistory = false;
        m_store.setCaughtUp();
    } else {
        m_pastEnd = last;
        m_store.setPastEnd(last);
    }
    requestPage(m_store.archivePosition());
}

void CatchUp::handleRefusal(const XmlElement& error)
{
    const bool isNotFound = bool(error.child("item-not-found"));
    if (isNotFound && !m_after.isEmpty())
        requestPage({}); // The position has expired from the archive.
    else if (isNotFound || error.child("service-unavailable") || error.child("feature-not-implemented"))
        finish(); // A server without an archive has only its offline delivery.
    else
        m_link.drop();
}

Arrival CatchUp::read(const XmlElement& stanza, const XmlElement& delay, const QString& archiveId) const
{
    auto message = ChatWire::readChat(stanza, delay, m_link.self());
    if (message && message->uid.isEmpty())
        message->uid = archiveId.isEmpty() ? QUuid::createUuid().toString() : archiveId;
    return {message, archiveId};
}
