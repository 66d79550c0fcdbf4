#include "platform/xmpp/XmppStream.h"
#include "support/SandboxProcess.h"
#include "support/Ui.h"

#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

constexpr auto saslNamespace = " xmlns='urn:ietf:params:xml:ns:xmpp-sasl'";
constexpr auto tlsNamespace = " xmlns='urn:ietf:params:xml:ns:xmpp-tls'";

/// A server that holds the sandbox's certificate and takes a client as far as its password.
class Impostor : public QTcpServer {
public:
    enum class Tls { Offered, Withheld, Stalled };

    Impostor(const SandboxProcess& sandbox, Tls tls, QByteArray refusal)
        : m_tls(tls)
        , m_refusal(std::move(refusal))
    {
        m_socket.setLocalCertificate(sandbox.path("tls/server.pem"));
        m_socket.setPrivateKey(sandbox.path("tls/server.key"), QSsl::Ec);
        connect(&m_socket, &QSslSocket::readyRead, this, &Impostor::answer);
        listen(QHostAddress::LocalHost);
    }

    QString address() const { return QString("127.0.0.1:%1").arg(serverPort()); }

    bool gotPassword = false;
    bool gotHandshake = false;

private:
    void incomingConnection(qintptr descriptor) override { m_socket.setSocketDescriptor(descriptor); }

    void answer()
    {
        const QByteArray heard = m_socket.readAll();
        gotHandshake = gotHandshake || heard.startsWith('\x16');
        if (heard.contains("</stream:stream>")) {
            m_socket.disconnectFromHost();
        } else if (heard.contains("<stream:stream")) {
            greet();
        } else if (heard.contains("<starttls")) {
            m_socket.write(QByteArray("<proceed") + tlsNamespace + "/>");
            if (m_tls == Tls::Offered)
                m_socket.startServerEncryption();
        } else if (heard.contains("<auth")) {
            gotPassword = true;
            m_socket.write(QByteArray("<failure") + saslNamespace + "><" + m_refusal + "/></failure>");
        }
    }

    void greet()
    {
        const bool offersTls = m_tls != Tls::Withheld && !m_socket.isEncrypted();
        m_socket.write("<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
                       "id='1' version='1.0'><stream:features>"
                       + (offersTls ? QByteArray("<starttls") + tlsNamespace + "/>" : QByteArray())
                       + "<mechanisms" + saslNamespace
                       + "><mechanism>PLAIN</mechanism></mechanisms></stream:features>");
    }

    Tls m_tls;
    QByteArray m_refusal;
    QSslSocket m_socket;
};

TEST(XmppStream, GivesThePasswordOnlyToAServerThatProvesItsName)
{
    using enum XmppStream::End;
    struct Case {
        const char* domain;
        Impostor::Tls tls;
        const char* refusal;
        bool getsPassword;
        XmppStream::End end;
    };
    const SandboxProcess sandbox;
    for (const Case& given :
         {Case{"members.localhost", Impostor::Tls::Offered, "not-authorized", true, PasswordRefused},
          Case{"members.localhost", Impostor::Tls::Offered, "temporary-auth-failure", true, Dropped},
          Case{"members.localhost", Impostor::Tls::Withheld, "not-authorized", false, Dropped},
          Case{"another.localhost", Impostor::Tls::Offered, "not-authorized", false, Dropped}}) {
        SCOPED_TRACE(testing::Message() << given.domain << ' ' << int(given.tls) << ' ' << given.refusal);
        Impostor server(sandbox, given.tls, given.refusal);
        std::optional<XmppStream::End> end;
        XmppStream::open(
            {server.address(), QString("1@") + given.domain, "secret", sandbox.settings().caFile},
            {.ended = {&server, [&](XmppStream::End how) { end = how; }}});
        ASSERT_TRUE(Ui::waitUntil([&] { return end.has_value(); }));
        EXPECT_EQ(server.gotPassword, given.getsPassword);
        EXPECT_EQ(end, given.end);
    }
}

TEST(XmppStream, CanBeClosedInAHandshakeThatNeverEnds)
{
    const SandboxProcess sandbox;
    Impostor server(sandbox, Impostor::Tls::Stalled, {});
    const QPointer stream = XmppStream::open({server.address(), "1@members.localhost", "secret"}, {});
    ASSERT_TRUE(Ui::waitUntil([&] { return server.gotHandshake; }));
    stream->close();
    EXPECT_TRUE(Ui::waitUntil([&] { return stream.isNull(); }));
}

} // namespace
