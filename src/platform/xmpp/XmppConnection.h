#pragma once

#include "platform/xmpp/Scram.h"
#include "platform/xmpp/StanzaReader.h"
#include "platform/xmpp/XmppStream.h"

#include <QSslSocket>

#include <atomic>
#include <optional>

/// The client's end of one XMPP stream (RFC 6120): STARTTLS, SASL, binding, then stanzas both ways. It lives
/// on the stream's thread, and so do its events.
class XmppConnection : public QObject {
public:
    struct Events {
        std::function<void(const QString&)> opened; ///< With the bound address.
        std::function<void(const XmlElement&)> received;
        std::function<void(XmppStream::End)> ended; ///< Once, and nothing follows it.
    };

    XmppConnection(const XmppAccount& account, Events events);

    void start();
    void send(const QByteArray& xml);
    /// Says goodbye where the stream is open, and hears no more.
    void close();
    /// From any thread: reads no further, so that a `close` that waits behind the reading comes soon.
    void stopReading() { m_isStopped = true; }

private:
    enum class Step { Connecting, Securing, SigningIn, Binding, Open, Ended };

    void openStream();
    void read();
    void handle(const XmlElement& stanza);
    void handleFeatures(const XmlElement& features);
    void signIn(const XmlElement& mechanisms);
    void handleChallenge(const QByteArray& challenge);
    void handleSignedIn(const QByteArray& outcome);
    void handleBound(const XmlElement& reply);
    void end(XmppStream::End how);

    const XmppAccount m_account;
    const Events m_events;
    QString m_domain;
    QSslSocket m_socket;
    StanzaReader m_reader;
    Step m_step = Step::Connecting;
    std::optional<Scram> m_scram;
    bool m_isServerProven = false;
    std::atomic_bool m_isStopped = false;
};
