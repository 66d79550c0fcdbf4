#include "platform/xmpp/XmppConnection.h"

#include "platform/net/Tls.h"
#include "platform/xmpp/Jid.h"

#include <QUrl>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

constexpr auto tlsNamespace = "urn:ietf:params:xml:ns:xmpp-tls";
constexpr auto saslNamespace = "urn:ietf:params:xml:ns:xmpp-sasl";
constexpr auto bindNamespace = "urn:ietf:params:xml:ns:xmpp-bind";
constexpr auto streamNamespace = "http://etherx.jabber.org/streams";
constexpr auto streamErrorNamespace = "urn:ietf:params:xml:ns:xmpp-streams";
constexpr auto bindId = "bind";
constexpr qint64 readSize = 64 * 1024;
constexpr int defaultPort = 5222;

// The kernel notices a dead peer: about a minute into a silence, or 30 s after data went unacknowledged.
constexpr int keepAliveIdleSeconds = 45;
constexpr int keepAliveIntervalSeconds = 10;
constexpr int unacknowledgedLimitMs = 30'000;

void tune(qintptr socket)
{
    const auto set = [socket = int(socket)](int level, int option, int value) {
        setsockopt(socket, level, option, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_NODELAY, 1);
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, keepAliveIdleSeconds);
    set(IPPROTO_TCP, TCP_KEEPINTVL, keepAliveIntervalSeconds);
    set(IPPROTO_TCP, TCP_USER_TIMEOUT, unacknowledgedLimitMs);
}

bool isIn(const XmlElement& element, const char* name, const char* xmlns)
{
    return element.name == QLatin1String(name) && element["xmlns"] == QLatin1String(xmlns);
}

QByteArray saslElement(const QString& name, const QByteArray& data,
                       const QMap<QString, QString>& attributes = {})
{
    XmlElement element{name, attributes, {}, QString::fromLatin1(data.toBase64())};
    element.attributes.insert("xmlns", saslNamespace);
    return element.toXml();
}

} // namespace

XmppConnection::XmppConnection(const XmppAccount& account, Events events)
    : m_account(account)
    , m_events(std::move(events))
    , m_domain(Jid::parse(account.address).domain)
{
    connect(&m_socket, &QSslSocket::connected, this, [this] {
        tune(m_socket.socketDescriptor());
        openStream();
    });
    connect(&m_socket, &QSslSocket::encrypted, this, &XmppConnection::openStream);
    connect(&m_socket, &QSslSocket::readyRead, this, &XmppConnection::read);
    connect(&m_socket, &QSslSocket::disconnected, this, [this] { end(XmppStream::End::Dropped); });
    connect(&m_socket, &QSslSocket::errorOccurred, this, [this] { end(XmppStream::End::Dropped); });
}

void XmppConnection::start()
{
    // Reading every authority from disk takes a while, which this thread can spare.
    m_socket.setSslConfiguration(Tls::configuration(m_account.caFile));
    m_socket.setPeerVerifyName(m_domain);
    const QUrl server("xmpp://" + m_account.server);
    m_socket.connectToHost(server.host(), quint16(server.port(defaultPort)));
}

void XmppConnection::send(const QByteArray& xml)
{
    if (m_step == Step::Open)
        m_socket.write(xml);
}

void XmppConnection::close()
{
    if (m_step == Step::Open) {
        m_socket.write("</stream:stream>");
        m_socket.flush();
    }
    m_step = Step::Ended;
    m_socket.disconnect(this);
    m_socket.abort();
}

void XmppConnection::openStream()
{
    m_reader.restart();
    const QString to = m_domain.toHtmlEscaped();
    m_socket.write("<?xml version='1.0'?><stream:stream to=\"" + to.toUtf8()
                   + "\" version='1.0' xml:lang='en' xmlns='jabber:client' "
                     "xmlns:stream='http://etherx.jabber.org/streams'>");
}

void XmppConnection::read()
{
    const auto isReading = [this] { return m_step != Step::Ended && !m_isStopped; };
    while (isReading() && m_socket.bytesAvailable() > 0) {
        m_reader.addData(m_socket.read(readSize));
        for (auto token = m_reader.next(); isReading(); token = m_reader.next()) {
            if (token == StanzaReader::Token::NeedsMore)
                break;
            if (token == StanzaReader::Token::Stanza)
                handle(m_reader.takeStanza());
            else if (token != StanzaReader::Token::StreamStart)
                end(XmppStream::End::Dropped); // The server's end, or what cannot be read.
        }
    }
}

void XmppConnection::handle(const XmlElement& stanza)
{
    if (isIn(stanza, "error", streamNamespace)) {
        // Before the server has proved its certificate, anyone on the path could have said it.
        const bool isConflict =
            m_socket.isEncrypted() && bool(stanza.child("conflict", streamErrorNamespace));
        end(isConflict ? XmppStream::End::Conflict : XmppStream::End::Dropped);
    } else if (m_step == Step::Open) {
        m_events.received(stanza);
    } else if (isIn(stanza, "features", streamNamespace)) {
        handleFeatures(stanza);
    } else if (isIn(stanza, "proceed", tlsNamespace) && m_step == Step::Connecting) {
        m_step = Step::Securing;
        m_reader.restart();
        m_socket.startClientEncryption();
    } else if (isIn(stanza, "challenge", saslNamespace) && m_step == Step::SigningIn) {
        handleChallenge(QByteArray::fromBase64(stanza.text.toLatin1()));
    } else if (isIn(stanza, "success", saslNamespace) && m_step == Step::SigningIn) {
        handleSignedIn(QByteArray::fromBase64(stanza.text.toLatin1()));
    } else if (isIn(stanza, "failure", saslNamespace) && m_step == Step::SigningIn) {
        const bool isTemporary = bool(stanza.child("temporary-auth-failure"));
        end(isTemporary ? XmppStream::End::Dropped : XmppStream::End::PasswordRefused);
    } else if (stanza.name == "iq" && stanza["id"] == bindId && m_step == Step::Binding) {
        handleBound(stanza);
    } else {
        end(XmppStream::End::Dropped);
    }
}

void XmppConnection::handleFeatures(const XmlElement& features)
{
    const bool isEncrypted = m_socket.isEncrypted();
    if (!isEncrypted && features.child("starttls", tlsNamespace)) {
        m_socket.write(QByteArray("<starttls xmlns='") + tlsNamespace + "'/>");
    } else if (isEncrypted && m_step == Step::Securing) {
        signIn(features.child("mechanisms", saslNamespace));
    } else if (isEncrypted && m_step == Step::Binding && features.child("bind", bindNamespace)) {
        const QString resource = m_account.address.section('/', 1);
        XmlElement bind{"bind", {{"xmlns", bindNamespace}}};
        if (!resource.isEmpty())
            bind.children.push_back({.name = "resource", .text = resource});
        m_socket.write(XmlElement{"iq", {{"type", "set"}, {"id", bindId}}, {bind}}.toXml());
    } else {
        // Without TLS, or without what a client needs, the server never hears the password.
        end(XmppStream::End::Dropped);
    }
}

void XmppConnection::signIn(const XmlElement& mechanisms)
{
    QStringList offered;
    for (const XmlElement& mechanism : mechanisms.children)
        offered += mechanism.text.trimmed();
    const QString user = Jid::parse(m_account.address).node;
    m_step = Step::SigningIn;
    for (const auto& [name, algorithm] : Scram::mechanisms()) {
        if (offered.contains(name)) {
            m_scram.emplace(algorithm, user, m_account.password);
            m_socket.write(saslElement("auth", m_scram->clientFirst(), {{"mechanism", name}}));
            return;
        }
    }
    if (!offered.contains("PLAIN"))
        return end(XmppStream::End::Dropped);
    const QByteArray plain = '\0' + user.toUtf8() + '\0' + m_account.password.toUtf8();
    m_socket.write(saslElement("auth", plain, {{"mechanism", "PLAIN"}}));
}

void XmppConnection::handleChallenge(const QByteArray& challenge)
{
    if (!m_scram || m_isServerProven)
        return end(XmppStream::End::Dropped);
    // The server's final message comes as a challenge where it cannot come with the success.
    const bool isServerFinal = challenge.startsWith("v=");
    m_isServerProven = isServerFinal && m_scram->isServerProven(challenge);
    const QByteArray response = isServerFinal ? QByteArray() : m_scram->clientFinal(challenge);
    if (isServerFinal ? !m_isServerProven : response.isEmpty())
        return end(XmppStream::End::Dropped);
    m_socket.write(saslElement("response", response));
}

void XmppConnection::handleSignedIn(const QByteArray& outcome)
{
    // A server that cannot prove that it knows the password is not the member's.
    if (m_scram && !m_isServerProven && !m_scram->isServerProven(outcome))
        return end(XmppStream::End::Dropped);
    m_step = Step::Binding;
    openStream();
}

void XmppConnection::handleBound(const XmlElement& reply)
{
    const QString address = reply.child("bind", bindNamespace).child("jid").text;
    // Under another member's address, this member's messages would be kept and shown as theirs.
    if (reply["type"] != "result" || !(Jid::parse(address) == Jid::parse(m_account.address)))
        return end(XmppStream::End::Dropped);
    m_step = Step::Open;
    m_events.opened(address);
}

void XmppConnection::end(XmppStream::End how)
{
    if (m_step == Step::Ended)
        return;
    // The socket is shut at once, where a polite close would wait for an answer that may never be read.
    m_step = Step::Ended;
    m_socket.disconnect(this);
    m_socket.abort();
    m_events.ended(how);
}
