#include "platform/xmpp/XmppLink.h"

#include "platform/core/BackOff.h"
#include "platform/net/Reachability.h"

namespace {

constexpr Clock::Duration attemptLimit = 30s;
/// The kernel's keep-alive does not see a server process that has hung, nor a stanza that is never closed.
constexpr Clock::Duration longestSilence = 60s;
constexpr Clock::Duration answerLimit = 15s;
/// Up this long, a connection has done its work, and its drop is followed at once by the next attempt. A
/// silent one is given up after 75 s at the earliest, so that it too is followed at once.
constexpr Clock::Duration goodConnection = 60s;
constexpr Clock::Duration shortestWait = 250ms;
// Against a server that ends every stream at once, the waits are at the least 125 ms, 250 ms, … 32 s, 32 s:
// eleven sign-ins in two minutes, however they fall. Doubling only up to 32 s would allow fourteen.
constexpr Clock::Duration longestWait = 64s;

} // namespace

XmppLink::XmppLink()
{
    connect(&Reachability::shared(), &Reachability::statusChanged, this, [this] {
        if (Reachability::shared().isReachable())
            retryNow();
    });
}

void XmppLink::start(const XmppAccount& account)
{
    stop();
    m_account = account;
    attempt();
}

void XmppLink::stop()
{
    closeStream();
    m_retry.stop();
    m_account = {};
    m_failures = 0;
}

void XmppLink::drop()
{
    if (m_stream)
        handleEnd(XmppStream::End::Dropped);
}

void XmppLink::retryNow()
{
    if (m_retry.isActive())
        attempt();
}

bool XmppLink::isFromServer(const XmlElement& stanza) const
{
    const QString from = stanza["from"];
    return from.isEmpty() || from == m_self.domain || from == m_self.toString();
}

void XmppLink::send(const XmlElement& stanza)
{
    if (m_open && m_stream)
        m_stream->send(stanza.toXml());
}

void XmppLink::attempt()
{
    m_retry.stop();
    m_stream = XmppStream::open(m_account, {.opened = {this, &XmppLink::handleOpened},
                                            .received = {this, &XmppLink::handleStanza},
                                            .ended = {this, &XmppLink::handleEnd}});
    m_attemptLimit.startOnce(attemptLimit, {this, &XmppLink::drop});
}

void XmppLink::closeStream()
{
    if (m_stream)
        m_stream->close();
    m_stream = nullptr;
    m_open = false;
    m_attemptLimit.stop();
    m_silence.stop();
    m_answerLimit.stop();
}

void XmppLink::handleOpened(const QString& boundAddress)
{
    m_attemptLimit.stop();
    m_self = Jid::parse(boundAddress);
    m_open = true;
    m_openedAt = m_lastHeard = Clock::elapsed();
    watchSilence(longestSilence);
    send({"presence"});
    emit opened();
}

void XmppLink::handleStanza(const XmlElement& stanza)
{
    // Whatever comes, an error too, shows that the server is there. Each still reaches the listeners.
    m_lastHeard = Clock::elapsed();
    if (m_answerLimit.isActive()) {
        m_answerLimit.stop();
        watchSilence(longestSilence);
    }
    if (stanza.name == "iq" && (stanza["type"] == "get" || stanza["type"] == "set"))
        answer(stanza);
    else
        emit received(stanza);
}

void XmppLink::handleEnd(XmppStream::End end)
{
    if (end != XmppStream::End::Dropped) {
        stop();
        emit ended(end);
        return;
    }
    if (m_open && Clock::elapsed() - m_openedAt >= goodConnection)
        m_failures = 0;
    closeStream();
    m_retry.startOnce(BackOff::wait(shortestWait, longestWait, ++m_failures), {this, &XmppLink::attempt});
    emit dropped();
}

void XmppLink::answer(const XmlElement& request)
{
    XmlElement reply{"iq", {{"type", "result"}, {"id", request["id"]}}};
    if (!request["from"].isEmpty())
        reply.attributes["to"] = request["from"];
    if (!isFromServer(request) || !request.child("ping", "urn:xmpp:ping")) {
        const XmlElement condition{"service-unavailable", {{"xmlns", "urn:ietf:params:xml:ns:xmpp-stanzas"}}};
        reply.attributes["type"] = "error";
        reply.children.push_back({"error", {{"type", "cancel"}}, {condition}});
    }
    send(reply);
}

void XmppLink::watchSilence(Clock::Duration delay)
{
    m_silence.startOnce(delay, {this, &XmppLink::handleSilence});
}

void XmppLink::handleSilence()
{
    // The alarm is set again only when it rings, which costs a busy stream nothing.
    const Clock::Duration quiet = Clock::elapsed() - m_lastHeard;
    if (quiet < longestSilence)
        return watchSilence(longestSilence - quiet);
    // Named apart from the outbox's pings, which confirm its messages.
    const QString id = QString("alive-%1").arg(++m_pingCount);
    send({"iq",
          {{"type", "get"}, {"id", id}, {"to", m_self.domain}},
          {{"ping", {{"xmlns", "urn:xmpp:ping"}}}}});
    m_answerLimit.startOnce(answerLimit, {this, &XmppLink::drop});
}
