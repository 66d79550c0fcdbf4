#pragma once

#include "platform/core/Timer.h"
#include "platform/xmpp/Jid.h"
#include "platform/xmpp/XmppStream.h"

/// A connection to an XMPP server that is made again after every drop and every failed attempt, with
/// back-off, until it is stopped or the server refuses it. A connection counts as good once it has stayed up
/// a minute: only then does its drop start the back-off anew. A server that has said nothing for a minute is
/// pinged, and one that does not answer within seconds has dropped the connection.
class XmppLink : public QObject {
    Q_OBJECT

public:
    XmppLink();

    void start(const XmppAccount& account);
    /// No signal follows.
    void stop();
    /// Gives up the present connection as if it had dropped.
    void drop();
    /// Cuts short the wait before the next attempt.
    void retryNow();

    bool isOpen() const { return m_open; }
    /// The address that the server bound.
    Jid self() const { return m_self; }
    /// Whether the stanza is the server's own word, which no other user can forge.
    bool isFromServer(const XmlElement& stanza) const;

    /// Does nothing unless the link is open.
    void send(const XmlElement& stanza);

signals:
    void opened();
    void received(const XmlElement& stanza);
    /// A connection or an attempt has ended, and another will follow.
    void dropped();
    /// The link has stopped: the server does not want this client.
    void ended(XmppStream::End end);

private:
    void attempt();
    void closeStream();
    void handleOpened(const QString& boundAddress);
    void handleStanza(const XmlElement& stanza);
    void handleEnd(XmppStream::End end);
    void answer(const XmlElement& request);
    void watchSilence(Clock::Duration delay);
    void handleSilence();

    XmppAccount m_account;
    QPointer<XmppStream> m_stream;
    Jid m_self;
    Timer m_attemptLimit;
    Timer m_retry;
    Timer m_silence;
    Timer m_answerLimit; ///< Active while a ping of the link's own waits for its answer.
    Clock::Duration m_openedAt{};
    Clock::Duration m_lastHeard{};
    quint64 m_pingCount = 0;
    int m_failures = 0;
    bool m_open = false;
};
