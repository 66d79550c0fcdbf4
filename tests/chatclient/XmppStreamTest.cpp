#include "platform/xmpp/XmppStream.h"
#include "platform/ui/Application.h"
#include "platform/xmpp/XmppLink.h"
#include "support/ChatClientTest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <ctime>

namespace {

constexpr auto saslNamespace = " xmlns='urn:ietf:params:xml:ns:xmpp-sasl'";
constexpr auto tlsNamespace = " xmlns='urn:ietf:params:xml:ns:xmpp-tls'";
constexpr auto signedInElsewhere =
    "<stream:error><conflict xmlns='urn:ietf:params:xml:ns:xmpp-streams'/></stream:error>";

/// A text of the butler's conversation as a server hands it on, with `more` inside.
QByteArray chat(const QByteArray& id, const QByteArray& from, const QByteArray& to, const QByteArray& text,
                const QByteArray& more = {})
{
    return "<message xmlns='jabber:client' type='chat' id='" + id + "' from='" + from + "' to='" + to
           + "'><content xmlns='urn:silkorbit:chat:1' type='text'>{\"text\":\"" + text + "\"}</content>"
           + more + "</message>";
}

/// A text from the butler to member 1001.
QByteArray butlerSays(const QByteArray& id, const QByteArray& text, const QByteArray& more = {})
{
    return chat(id, "b1@staff.localhost", "1001@members.localhost", text, more);
}

/// The stanza with `count` attributes more on its own tag: far more than any real one has.
QByteArray withAttributes(QByteArray stanza, int count)
{
    QByteArray attributes;
    for (int number = 0; number < count; ++number)
        attributes += " a" + QByteArray::number(number, 36) + "=''";
    return stanza.insert(stanza.indexOf(' '), attributes);
}

/// What the process has spent of the processors' time, on all its threads, which a busy machine hardly
/// changes.
double processorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

/// A server that holds the sandbox's certificate. It refuses the password with `refusal`, or takes it, binds
/// the client and then behaves as `conduct` says, each connection anew. With SCRAM it cannot prove that it
/// knows the password, since it does not.
class Impostor : public QTcpServer {
public:
    enum class Tls { Offered, Withheld, Stalled };
    enum class Conduct {
        Answers,             ///< Answers pings and archive queries.
        RefusesPings,        ///< The same, but a ping has an error for its answer.
        SaysNothing,         ///< Holds the connection open, and hears and says nothing more.
        HangsUpAfterArchive, ///< Ends the stream once it has answered an archive query.
    };

    Impostor(const SandboxProcess& sandbox, Tls tls, QByteArray refusal = {})
        : m_sandbox(sandbox)
        , m_tls(tls)
        , m_refusal(std::move(refusal))
    {
        listen(QHostAddress::LocalHost);
    }

    QString address() const { return QString("127.0.0.1:%1").arg(serverPort()); }
    /// A result of the archive query, holding the message, sent at the stamp if one is given.
    static QByteArray archived(const QByteArray& queryId, const QByteArray& archiveId,
                               const QByteArray& message, const QDateTime& stamp = {})
    {
        const QByteArray delay = stamp.isValid()
                                     ? "<delay xmlns='urn:xmpp:delay' stamp='"
                                           + stamp.toUTC().toString(Qt::ISODateWithMs).toUtf8() + "'/>"
                                     : QByteArray();
        return "<message><result xmlns='urn:xmpp:mam:2' queryid='" + queryId + "' id='" + archiveId
               + "'><forwarded xmlns='urn:xmpp:forward:0'>" + delay + message
               + "</forwarded></result></message>";
    }
    /// Writes to the latest connection.
    void say(const QByteArray& xml) { m_socket->write(xml); }
    bool isBound() const { return m_socket && m_isBound; }
    bool isConnected() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }
    /// Whether the latest connection has handed all that it was given to the network.
    bool hasSaidAll() const
    {
        return m_socket->bytesToWrite() == 0 && m_socket->encryptedBytesToWrite() == 0;
    }
    /// Ends the stream of the latest connection.
    void hangUp()
    {
        m_socket->write("</stream:stream>");
        m_socket->disconnectFromHost();
    }

    QByteArray mechanism = "PLAIN";
    /// Goes before each stream header.
    QByteArray prolog;
    /// Said in plain text in place of the first features, when not empty.
    QByteArray beforeTls;
    /// Goes after the word to start TLS, in plain text.
    QByteArray afterProceed;
    /// Said in place of the binding's result, when not empty.
    QByteArray insteadOfBinding;
    QByteArray boundAddress = "1001@members.localhost/phone";
    Conduct conduct = Conduct::Answers;
    bool gotPassword = false;
    bool gotProof = false; ///< A SCRAM client's proof that it knows the password.
    bool gotHandshake = false;
    int connections = 0;
    int archiveQueries = 0;
    int pings = 0;
    /// What the archive holds for a query, as the results that go before its end.
    std::function<QByteArray(const QByteArray& queryId)> archive = [](const QByteArray&) { return ""; };
    /// The end of the answer to the query, which says where its page ended; nothing at all when empty.
    std::function<QByteArray(const QByteArray& request)> archiveEnd = [](const QByteArray&) -> QByteArray {
        return "<fin xmlns='urn:xmpp:mam:2' complete='true'/>";
    };

private:
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        m_isSignedIn = m_isBound = false;
        m_socket = std::make_unique<QSslSocket>();
        m_socket->setLocalCertificate(m_sandbox.path("tls/server.pem"));
        m_socket->setPrivateKey(m_sandbox.path("tls/server.key"), QSsl::Ec);
        connect(m_socket.get(), &QSslSocket::readyRead, this, &Impostor::answer);
        m_socket->setSocketDescriptor(descriptor);
    }

    void answer()
    {
        const QByteArray heard = m_socket->readAll();
        gotHandshake = gotHandshake || heard.startsWith('\x16');
        if (heard.contains("</stream:stream>")) {
            m_socket->disconnectFromHost();
        } else if (heard.contains("<stream:stream")) {
            greet();
        } else if (heard.contains("<starttls")) {
            m_socket->write(QByteArray("<proceed") + tlsNamespace + "/>" + afterProceed);
            if (m_tls == Tls::Offered)
                m_socket->startServerEncryption();
        } else if (heard.contains("<auth") && mechanism != "PLAIN") {
            m_socket->write(sasl("challenge", "r=" + clientNonce(heard) + "0,s=c2FsdA==,i=4096"));
        } else if (heard.contains("<response")) {
            gotProof = m_isSignedIn = true;
            m_socket->write(sasl("success", "v=" + QByteArray(20, 'x').toBase64()));
        } else if (heard.contains("<auth")) {
            gotPassword = true;
            m_isSignedIn = m_refusal.isEmpty();
            m_socket->write(m_isSignedIn
                                ? QByteArray("<success") + saslNamespace + "/>"
                                : QByteArray("<failure") + saslNamespace + "><" + m_refusal + "/></failure>");
        }
        for (qsizetype at = heard.indexOf("<iq "); at >= 0;) {
            const qsizetype next = heard.indexOf("<iq ", at + 1);
            answerRequest(heard.mid(at, next < 0 ? -1 : next - at));
            at = next;
        }
    }

    void greet()
    {
        if (!beforeTls.isEmpty() && !m_socket->isEncrypted()) {
            m_socket->write(streamHeader() + beforeTls);
            return;
        }
        const bool offersTls = m_tls != Tls::Withheld && !m_socket->isEncrypted();
        const QByteArray features =
            m_isSignedIn
                ? "<bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/>"
                : (offersTls ? QByteArray("<starttls") + tlsNamespace + "/>" : QByteArray()) + "<mechanisms"
                      + saslNamespace + "><mechanism>" + mechanism + "</mechanism></mechanisms>";
        m_socket->write(streamHeader() + "<stream:features>" + features + "</stream:features>");
    }

    QByteArray streamHeader() const
    {
        return prolog
               + "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
                 "id='1' version='1.0'>";
    }

    static QByteArray sasl(const QByteArray& name, const QByteArray& data)
    {
        return '<' + name + saslNamespace + '>' + data.toBase64() + "</" + name + '>';
    }

    static QByteArray clientNonce(const QByteArray& auth)
    {
        static const QRegularExpression textPattern(">([^<]+)</auth>");
        const QByteArray first =
            QByteArray::fromBase64(textPattern.match(QString(auth)).captured(1).toLatin1());
        return first.mid(first.indexOf(",r=") + 3);
    }

    void answerRequest(const QByteArray& request)
    {
        static const QRegularExpression idPattern(R"(\bid=["']([^"']+))");
        const QByteArray id = idPattern.match(QString(request)).captured(1).toUtf8();
        const bool isPing = request.contains("urn:xmpp:ping");
        pings += int(isPing);
        if (m_isBound && conduct == Conduct::SaysNothing)
            return;
        QByteArray reply = "<iq type='result' id='" + id + "'>";
        if (request.contains("urn:ietf:params:xml:ns:xmpp-bind") && !insteadOfBinding.isEmpty()) {
            m_socket->write(insteadOfBinding);
            return;
        }
        if (request.contains("urn:ietf:params:xml:ns:xmpp-bind")) {
            m_isBound = true;
            reply += "<bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><jid>" + boundAddress + "</jid></bind>";
        } else if (request.contains("urn:xmpp:mam:2")) {
            ++archiveQueries;
            const QByteArray end = archiveEnd(request);
            if (end.isEmpty())
                return;
            reply = archive(id) + reply + end;
        } else if (isPing && conduct == Conduct::RefusesPings) {
            reply = "<iq type='error' id='" + id
                    + "'><error type='cancel'><service-unavailable "
                      "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>";
        }
        m_socket->write(reply + "</iq>");
        if (request.contains("urn:xmpp:mam:2") && conduct == Conduct::HangsUpAfterArchive)
            hangUp();
    }

    const SandboxProcess& m_sandbox;
    Tls m_tls;
    QByteArray m_refusal;
    std::unique_ptr<QSslSocket> m_socket;
    bool m_isSignedIn = false;
    bool m_isBound = false;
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

TEST(XmppStream, EndsWithTheApplicationEvenInAHandshake)
{
    const SandboxProcess sandbox;
    Impostor server(sandbox, Impostor::Tls::Stalled, {});
    const QPointer stream = XmppStream::open({server.address(), "1@members.localhost", "secret"}, {});
    ASSERT_TRUE(Ui::waitUntil([&] { return server.gotHandshake; }));
    Application::shared().shutDown();
    EXPECT_TRUE(stream.isNull()) << "Its thread would run on while the application object is destroyed";
}

TEST(XmppStream, EndsAStreamThatItCannotRead)
{
    const SandboxProcess sandbox;
    for (const QByteArray& unreadable :
         {QByteArray("<message><body>\x01</body></message>"), QByteArray("<message><body>半</bdy></message>"),
          QByteArray("<message><body>\xff\xfe</body></message>"), QByteArray("<message>&#0;</message>"),
          QByteArray("<message><body>&secret;</body></message>"),
          "<message><body>" + QByteArray(17 * 1024 * 1024, 'a') + "</body></message>"}) {
        SCOPED_TRACE(unreadable.left(40).toStdString());
        Impostor server(sandbox, Impostor::Tls::Offered);
        bool opened = false;
        std::optional<XmppStream::End> end;
        XmppStream::open({server.address(), "1001@members.localhost", "secret", sandbox.settings().caFile},
                         {.opened = {&server, [&](const QString&) { opened = true; }},
                          .ended = {&server, [&](XmppStream::End how) { end = how; }}});
        ASSERT_TRUE(Ui::waitUntil([&] { return opened; }));
        server.say(unreadable);
        ASSERT_TRUE(Ui::waitUntil([&] { return end.has_value() && !server.isConnected(); }));
        EXPECT_EQ(end, XmppStream::End::Dropped);
    }
}

TEST(XmppStream, EndsAtOnceAStreamThatDeclaresADocumentType)
{
    QByteArray laughs = "<!DOCTYPE stream:stream [<!ENTITY lol0 'lol'>";
    for (int level = 1; level < 10; ++level) {
        const QByteArray below = "&lol" + QByteArray::number(level - 1) + ';';
        laughs += "<!ENTITY lol" + QByteArray::number(level) + " '" + below.repeated(10) + "'>";
    }
    const SandboxProcess sandbox;
    for (const QByteArray& prolog :
         {laughs + "]>", QByteArray("<!DOCTYPE stream:stream [<!ENTITY name '秘密'>]>")}) {
        Impostor server(sandbox, Impostor::Tls::Offered);
        server.prolog = prolog;
        QStringList heard;
        std::optional<XmppStream::End> end;
        const QPointer stream = XmppStream::open(
            {server.address(), "1001@members.localhost", "secret", sandbox.settings().caFile},
            {.opened = {&server, [&](const QString& address) { heard += address; }},
             .received = {&server, [&](const XmlElement& stanza) { heard += stanza.text; }},
             .ended = {&server, [&](XmppStream::End how) { end = how; }}});
        // Its thread has ended, so nothing is left expanding the entities.
        ASSERT_TRUE(Ui::waitUntil([&] { return stream.isNull() && !server.isConnected(); }));
        EXPECT_EQ(end, XmppStream::End::Dropped);
        EXPECT_EQ(heard, QStringList());
        EXPECT_FALSE(server.gotPassword);
    }
}

TEST(XmppStream, RefusesAServerThatCannotProveThatItKnowsThePassword)
{
    const SandboxProcess sandbox;
    for (const QByteArray& mechanism : {QByteArray("SCRAM-SHA-1"), QByteArray("SCRAM-SHA-256")}) {
        SCOPED_TRACE(mechanism.toStdString());
        Impostor server(sandbox, Impostor::Tls::Offered);
        server.mechanism = mechanism;
        bool opened = false;
        std::optional<XmppStream::End> end;
        XmppStream::open({server.address(), "1001@members.localhost", "secret", sandbox.settings().caFile},
                         {.opened = {&server, [&](const QString&) { opened = true; }},
                          .ended = {&server, [&](XmppStream::End how) { end = how; }}});
        ASSERT_TRUE(Ui::waitUntil([&] { return end.has_value() && !server.isConnected(); }));
        EXPECT_TRUE(server.gotProof);
        EXPECT_EQ(end, XmppStream::End::Dropped);
        EXPECT_FALSE(opened);
        EXPECT_FALSE(server.isBound());
    }
}

TEST(XmppStream, BelievesAStreamErrorOnlyFromAServerThatHasProvedItsName)
{
    struct Case {
        const char* when;
        QByteArray Impostor::*word;
        bool isBelieved;
    };
    const SandboxProcess sandbox;
    for (const Case& given : {Case{"in place of the features", &Impostor::beforeTls, false},
                              Case{"after the word to start TLS", &Impostor::afterProceed, false},
                              Case{"over TLS, in place of the binding", &Impostor::insteadOfBinding, true}}) {
        SCOPED_TRACE(given.when);
        Impostor server(sandbox, Impostor::Tls::Offered);
        server.*given.word = signedInElsewhere;
        bool opened = false;
        std::optional<XmppStream::End> end;
        XmppStream::open({server.address(), "1001@members.localhost", "secret", sandbox.settings().caFile},
                         {.opened = {&server, [&](const QString&) { opened = true; }},
                          .ended = {&server, [&](XmppStream::End how) { end = how; }}});
        ASSERT_TRUE(Ui::waitUntil([&] { return opened || end.has_value(); }));
        EXPECT_EQ(end == XmppStream::End::Conflict, given.isBelieved);
    }
}

using SignInElsewhere = ChatClientTest;

TEST_F(SignInElsewhere, BeforeTheFirstSuccessIsToldToTheCallerAndEndsTheConnecting)
{
    Impostor server(sandbox, Impostor::Tls::Offered);
    server.insteadOfBinding = signedInElsewhere;
    Settings::current().chatServer = server.address();
    client.connectWithToken(DemoCards::complete.id, token,
                            {{this, [this] { connection = "connected"; }},
                             {this, [this] { connection = "token incorrect"; }},
                             {this, [this] { connection = "signed in elsewhere"; }}});
    ASSERT_TRUE(Ui::waitUntil([this] { return !connection.isEmpty(); }));
    EXPECT_EQ(connection, "signed in elsewhere");
    EXPECT_EQ(client.status(), ConnectionStatus::SignedInElsewhere);
    Ui::waitForReplies();
    EXPECT_EQ(server.connections, 1);
}

using Binding = ChatClientTest;

TEST_F(Binding, ToAnotherMembersAddressMakesNothingOfTheirsAndToTheMembersOwnIsTaken)
{
    Impostor server(sandbox, Impostor::Tls::Offered);
    server.boundAddress = "1002@members.localhost/phone";
    server.archive = [](const QByteArray& queryId) {
        return Impostor::archived(queryId, "a1",
                                  chat("theirs", "b1@staff.localhost", "1002@members.localhost", "给1002的"));
    };
    Settings::current().chatServer = server.address();
    startConnecting();
    ASSERT_TRUE(Ui::waitUntil([&] { return server.connections >= 3; }));
    EXPECT_EQ(connection, "");
    const QString theirs = MessagingClient::storePath(Settings::current().RCIMAppKey, "1002");
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(theirs).path()));
    EXPECT_EQ(server.archiveQueries, 0);

    server.boundAddress = "1001@MEMBERS.localhost/4f9c";
    ASSERT_TRUE(Ui::waitUntil([this] { return !connection.isEmpty(); }));
    EXPECT_EQ(connection, "connected as 1001");
    EXPECT_TRUE(announced.isEmpty());
}

using HostileStanza = ChatClientTest;

TEST_F(HostileStanza, NestedTooDeepIsPassedOverLiveAndInTheArchiveAndALargeOneArrivesWhole)
{
    const QByteArray deep = QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000);
    // A real archive would hold it for good.
    Impostor server(sandbox, Impostor::Tls::Offered);
    server.archive = [&](const QByteArray& queryId) {
        return Impostor::archived(queryId, "a1", butlerSays("m1", "太深的", deep))
               + Impostor::archived(queryId, "a2", butlerSays("m2", "存档里的下一条"));
    };
    Settings::current().chatServer = server.address();
    EXPECT_EQ(connectClient(), "connected as 1001");
    ASSERT_TRUE(Ui::waitUntil([this] { return announced.size() == 1; }));
    EXPECT_EQ(textOf(announced[0]), "存档里的下一条");

    const QByteArray large(8 * 1024 * 1024, 'x');
    server.say(butlerSays("m3", "太深的", deep) + butlerSays("m4", large) + butlerSays("m5", "现场的下一条"));
    ASSERT_TRUE(Ui::waitUntil([this] { return announced.size() == 3; }));
    EXPECT_EQ(textOf(announced[1]), large);
    EXPECT_EQ(textOf(announced[2]), "现场的下一条");
    EXPECT_EQ(server.connections, 1);

    // A later start on the same store reads the same archive, and hears what comes next.
    client.logout();
    EXPECT_EQ(connectClient(), "connected as 1001");
    ASSERT_TRUE(Ui::waitUntil([&] { return server.archiveQueries == 2; }));
    server.say(butlerSays("m6", "再次启动之后"));
    ASSERT_TRUE(Ui::waitUntil([this] { return announced.size() == 4; }));
    EXPECT_EQ(textOf(announced[3]), "再次启动之后");
}

using UnreadableStream = ChatClientTest;

TEST_F(UnreadableStream, IsFollowedAtOnceByANewConnectionThatCatchesUp)
{
    Impostor server(sandbox, Impostor::Tls::Offered);
    server.archive = [&server](const QByteArray& queryId) -> QByteArray {
        if (server.connections == 1)
            return "";
        return Impostor::archived(queryId, "a1",
                                  "<message xmlns='jabber:client' type='chat' from='b1@staff.localhost' "
                                  "to='1001@members.localhost' id='m1'><content xmlns='urn:silkorbit:chat:1' "
                                  "type='text'>{\"text\":\"断线时说的\"}</content></message>");
    };
    Settings::current().chatServer = server.address();
    EXPECT_EQ(connectClient(), "connected as 1001");
    ASSERT_TRUE(Ui::waitUntil([&] { return server.archiveQueries > 0; }));

    server.say("<message from='b1@staff.localhost' type='chat'><body>\x01</body></message>");
    ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
    EXPECT_EQ(textOf(announced[0]), "断线时说的");
    EXPECT_EQ(server.connections, 2);
    EXPECT_EQ(client.status(), ConnectionStatus::Connected);
}

using ArchivedFate = ChatClientTest;

TEST_F(ArchivedFate, SettlesWhetherTheMembersFailedMessagesArrived)
{
    // Each failed for want of a confirmation, but the last, which the butler's server had refused.
    MessageStore store;
    store.open(storePath());
    QMap<QString, qint64> ids;
    for (const QString& uid : QStringList{"arrived", "lost", "bounced", "refused"}) {
        StoredMessage stored{
            {.targetId = "b1", .senderUserId = "1001", .status = ChatMessage::Status::Failed},
            uid,
            "text",
            TextContent(uid).encode()};
        store.add(stored);
        ids[uid] = stored.message.messageId;
    }
    store.setRefused(ids["refused"]);
    store.close();

    Impostor server(sandbox, Impostor::Tls::Offered);
    server.archive = [](const QByteArray& queryId) {
        const auto own = [&](const QByteArray& uid) {
            return Impostor::archived(
                queryId, "own-" + uid,
                "<message xmlns='jabber:client' type='chat' from='1001@members.localhost/phone' "
                "to='b1@staff.localhost' id='"
                    + uid + "'><content xmlns='urn:silkorbit:chat:1' type='text'>{}</content></message>");
        };
        const QByteArray bounce = Impostor::archived(
            queryId, "bounce",
            "<message xmlns='jabber:client' type='error' from='b1@staff.localhost' "
            "to='1001@members.localhost/phone' id='bounced'><error type='cancel'/></message>");
        return own("arrived") + own("bounced") + bounce + own("refused");
    };
    QStringList corrections;
    connect(&client, &MessagingClient::statusCorrected, this, [&](qint64 id, ChatMessage::Status status) {
        corrections += ids.key(id) + (status == ChatMessage::Status::Sent ? " sent" : " failed");
    });
    Settings::current().chatServer = server.address();
    connectClient();
    ASSERT_TRUE(Ui::waitUntil([&] { return corrections.size() == 3; }));
    EXPECT_EQ(corrections, (QStringList{"arrived sent", "bounced sent", "bounced failed"}));

    client.logout();
    store.open(storePath());
    QStringList statuses;
    for (const QString& uid : ids.keys())
        statuses += uid + ' ' + QString::number(int(store.find(ids[uid])->message.status));
    EXPECT_EQ(statuses, (QStringList{"arrived 2", "bounced 1", "lost 1", "refused 1"}));
}

/// The catch-up against a server whose archive misbehaves.
class Archive : public ChatClientTest {
protected:
    Archive() { Settings::current().chatServer = server.address(); }

    /// Moves the paused clock on a second at a time until the condition holds; false once the time is up.
    static bool holdsWithin(Clock::Duration limit, const std::function<bool()>& condition)
    {
        Clock::Duration passed{};
        EXPECT_TRUE(Ui::waitUntil([&] {
            if (!condition() && passed < limit) {
                Clock::advance(1s);
                passed += 1s;
            }
            return condition() || passed >= limit;
        }));
        return condition();
    }

    /// What the butler says while the catch-up is under way; the member's archive has given it a place.
    static QByteArray liveText()
    {
        return chat("live", "b1@staff.localhost/desk", "1001@members.localhost/phone", "现在说的",
                    "<stanza-id xmlns='urn:xmpp:sid:0' by='1001@members.localhost' id='a-live'/>");
    }

    Impostor server{sandbox, Impostor::Tls::Offered};
};

TEST_F(Archive, ThatPagesInARingIsAskedLittleAndHoldsBackNoLiveMessage)
{
    server.archive = [](const QByteArray& queryId) {
        return Impostor::archived(queryId, "a1", butlerSays("old", "老话"));
    };
    server.archiveEnd = [](const QByteArray&) -> QByteArray {
        return "<fin xmlns='urn:xmpp:mam:2'><set "
               "xmlns='http://jabber.org/protocol/rsm'><last>a1</last></set></fin>";
    };
    Clock::setPaused(true);
    connectClient();
    ASSERT_TRUE(Ui::waitUntil([&] { return server.archiveQueries > 0; }));
    server.say(liveText());
    ASSERT_TRUE(holdsWithin(30s, [&] { return announced.size() == 2; }));
    EXPECT_EQ(textOf(announced[0]) + textOf(announced[1]), "老话现在说的");

    Clock::advance(40s);
    EXPECT_EQ(send(TextContent("还在吗")), 0);
    EXPECT_LE(server.archiveQueries, 20);
    EXPECT_EQ(server.connections, 1) << "A ring is the end of a catch-up, not a fault of the stream";
}

TEST_F(Archive, ThatNeverAnswersEndsTheStreamAndHoldsBackNoLiveMessageForLong)
{
    server.archive = [](const QByteArray& queryId) {
        return Impostor::archived(queryId, "a1", butlerSays("missed", "之前说的"))
               + Impostor::archived(queryId, "a-live", liveText());
    };
    server.archiveEnd = [this](const QByteArray&) -> QByteArray {
        return server.connections == 1 ? "" : "<fin xmlns='urn:xmpp:mam:2' complete='true'/>";
    };
    Clock::setPaused(true);
    connectClient();
    ASSERT_TRUE(Ui::waitUntil([&] { return server.archiveQueries > 0; }));
    server.say(liveText());
    ASSERT_TRUE(holdsWithin(2min, [&] { return !announced.isEmpty(); }));

    // The next connection reads what the first could not, and shows nothing twice.
    Clock::setPaused(false);
    ASSERT_TRUE(Ui::waitUntil([&] { return announced.size() == 2; }));
    EXPECT_EQ(textOf(announced[0]) + textOf(announced[1]), "现在说的之前说的");
    EXPECT_EQ(server.connections, 2);
    EXPECT_EQ(send(TextContent("收到")), 0);
    EXPECT_EQ(announced.size(), 2);
}

TEST_F(Archive, GivesNothingOfAConversationBetweenOthers)
{
    server.archive = [](const QByteArray& queryId) {
        return Impostor::archived(queryId, "a1",
                                  chat("theirs", "b1@staff.localhost", "1002@members.localhost", "给别人的"))
               + Impostor::archived(
                   queryId, "a2",
                   chat("mine", "b1@staff.localhost/desk", "1001@Members.Localhost/tablet", "给我的"))
               + Impostor::archived(
                   queryId, "a3",
                   chat("own", "1001@MEMBERS.localhost/tablet", "b1@staff.localhost", "在平板上写的"));
    };
    connectClient();
    QStringList stored;
    ASSERT_TRUE(Ui::waitUntil([&] {
        stored.clear();
        for (const ChatMessage& message : client.latestMessages("b1", 10))
            stored += textOf(message);
        return stored.contains("在平板上写的");
    }));
    EXPECT_EQ(stored, (QStringList{"在平板上写的", "给我的"}));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(textOf(announced[0]), "给我的");
}

/// The streams that have begun and not yet ended.
qsizetype streamsUnderWay()
{
    return qApp->findChildren<XmppStream*>(Qt::FindDirectChildrenOnly).size();
}

/// Lets the stream under way end, then moves the clock on until the next begins, but by no more than
/// `longest`. A connection takes real time, in which the clock stands still.
void advanceToNextAttempt(Clock::Duration longest)
{
    constexpr Clock::Duration step = 10ms;
    ASSERT_TRUE(Ui::waitUntil([] { return streamsUnderWay() == 0; }));
    for (Clock::Duration moved{}; moved < longest && streamsUnderWay() == 0; moved += step)
        Clock::advance(step);
}

/// A link to the impostor, which counts what it hears of it.
struct LinkToImpostor : QObject {
    LinkToImpostor(const SandboxProcess& sandbox, const Impostor& server)
    {
        connect(&link, &XmppLink::opened, this, [this] { ++opened; });
        connect(&link, &XmppLink::dropped, this, [this] { ++dropped; });
        connect(&link, &XmppLink::received, this,
                [this](const XmlElement& stanza) { answers += stanza["id"]; });
        link.start({server.address(), "1001@members.localhost/phone", "secret", sandbox.settings().caFile});
    }

    /// Waits until the link is open and has heard all that the server said first.
    [[nodiscard]] bool settle()
    {
        if (!Ui::waitUntil([this] { return opened == 1; }))
            return false;
        link.send({"iq", {{"type", "get"}, {"id", "settle"}}, {{"ping", {{"xmlns", "urn:xmpp:ping"}}}}});
        return Ui::waitUntil([this] { return answers.contains("settle"); });
    }

    XmppLink link;
    int opened = 0;
    int dropped = 0;
    QStringList answers;
};

TEST(XmppLink, PingsAServerThatHasSaidNothingForAMinuteAndKeepsItWhileItAnswersAtAll)
{
    const SandboxProcess sandbox;
    Clock::setPaused(true);
    for (const auto conduct : {Impostor::Conduct::Answers, Impostor::Conduct::RefusesPings}) {
        SCOPED_TRACE(int(conduct));
        Impostor server(sandbox, Impostor::Tls::Offered);
        server.conduct = conduct;
        LinkToImpostor peer(sandbox, server);
        ASSERT_TRUE(peer.settle());
        // Each answer reaches the link's listeners too, and is the only word from the server.
        const qsizetype heard = peer.answers.size();
        for (int ping = 1; ping <= 2; ++ping) {
            Clock::advance(60s);
            ASSERT_TRUE(Ui::waitUntil([&] { return peer.answers.size() == heard + ping; }));
        }
        EXPECT_EQ(server.pings, 3);
        EXPECT_EQ(peer.dropped, 0);
        EXPECT_EQ(server.connections, 1);
    }
}

TEST(XmppLink, GivesUpAServerThatDoesNotAnswerItsPing)
{
    const SandboxProcess sandbox;
    Clock::setPaused(true);
    Impostor server(sandbox, Impostor::Tls::Offered);
    LinkToImpostor peer(sandbox, server);
    ASSERT_TRUE(peer.settle());
    server.conduct = Impostor::Conduct::SaysNothing;
    Clock::advance(60s);
    ASSERT_TRUE(Ui::waitUntil([&] { return server.pings == 2; }));
    Clock::advance(14s);
    EXPECT_EQ(peer.dropped, 0);
    Clock::advance(1s);
    EXPECT_EQ(peer.dropped, 1);
    EXPECT_FALSE(peer.link.isOpen());
}

using HangingUpServer = ChatClientTest;

TEST_F(HangingUpServer, IsBackedOffFromUnlessAConnectionStayedUpAMinute)
{
    Impostor server(sandbox, Impostor::Tls::Offered);
    server.conduct = Impostor::Conduct::HangsUpAfterArchive;
    Settings::current().chatServer = server.address();
    Clock::setPaused(true);
    const Clock::Duration end = Clock::elapsed() + 2min;
    startConnecting();
    while (Clock::elapsed() < end)
        advanceToNextAttempt(end - Clock::elapsed());
    ASSERT_TRUE(Ui::waitUntil([] { return streamsUnderWay() == 0; }));
    EXPECT_THAT(server.connections, testing::AllOf(testing::Gt(4), testing::Le(12)));
    EXPECT_EQ(server.archiveQueries, server.connections) << "Each connection was caught up";

    // Once the server mends its ways, a drop after a long session is followed at once.
    server.conduct = Impostor::Conduct::Answers;
    advanceToNextAttempt(2min);
    ASSERT_TRUE(waitForStatus(ConnectionStatus::Connected));
    // Its confirmation comes after the archive's answer, so the catch-up is over.
    ASSERT_EQ(send(TextContent("终于连上了")), 0);
    Clock::advance(61s);
    server.hangUp();
    advanceToNextAttempt(250ms);
    EXPECT_EQ(streamsUnderWay(), 1);
}

TEST(XmppStream, EndsWithTheApplicationAtOnceAfterAStanzaOfTwoHundredThousandAttributes)
{
    const SandboxProcess sandbox;
    Impostor server(sandbox, Impostor::Tls::Offered);
    bool opened = false;
    bool heardNext = false;
    const QPointer stream =
        XmppStream::open({server.address(), "1001@members.localhost", "secret", sandbox.settings().caFile},
                         {.opened = {&server, [&](const QString&) { opened = true; }},
                          .received = {&server, [&](const XmlElement&) { heardNext = true; }}});
    ASSERT_TRUE(Ui::waitUntil([&] { return opened; }));
    server.say(withAttributes(butlerSays("m1", "属性太多的"), 200'000) + butlerSays("m2", "下一条"));
    // A stream that is stuck on the tag spends the processor's time on it.
    const double spent = processorSeconds();
    ASSERT_TRUE(Ui::waitUntil([&] { return heardNext || processorSeconds() - spent > 1; }));
    Application::shared().shutDown();
    EXPECT_TRUE(stream.isNull());
    EXPECT_TRUE(heardNext);
}

TEST_F(HostileStanza, OfTwoHundredThousandAttributesFromTheServerIsPassedOverAndTheButlersNextFollows)
{
    Impostor server(sandbox, Impostor::Tls::Offered);
    Settings::current().chatServer = server.address();
    EXPECT_EQ(connectClient(), "connected as 1001");
    ASSERT_TRUE(Ui::waitUntil([&] { return server.archiveQueries > 0; }));

    // With the clock standing still, no ping gives the connection up, so the next message comes over it.
    Clock::setPaused(true);
    const double spent = processorSeconds();
    server.say(withAttributes(butlerSays("m1", "属性太多的"), 200'000) + butlerSays("m2", "下一条"));
    ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
    EXPECT_LT(processorSeconds() - spent, 10);
    EXPECT_EQ(textOf(announced[0]), "下一条");
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(server.connections, 1);
}

TEST_F(HostileStanza, OfManyAttributesFromAnotherMemberHoldsUpTheButlersNextNoLongerThanItsSize)
{
    connectClient();
    EXPECT_THAT(textsUpToNow(), testing::IsEmpty());
    const SandboxProcess::Fields other = sandbox.signIn(DemoCards::unbound);
    QStringList answers;
    const QPointer stream =
        XmppStream::open({sandbox.settings().chatServer, "1003@members.localhost/desk", other["token"],
                          sandbox.settings().caFile},
                         {.opened = {this, [&](const QString& address) { answers += address; }},
                          .received = {this, [&](const XmlElement& stanza) { answers += stanza["id"]; }}});
    ASSERT_TRUE(Ui::waitUntil([&] { return !answers.isEmpty(); }));
    // Each stays within the server's limit of 256 KiB for what a member sends.
    QByteArray messages;
    for (int number = 0; number < 20; ++number) {
        const QByteArray id = "s" + QByteArray::number(number);
        messages += withAttributes("<message type='chat' id='" + id
                                       + "' to='1001@members.localhost'><body>乱发的</body></message>",
                                   28'000);
    }

    const double spent = processorSeconds();
    stream->send(messages
                 + "<iq type='get' id='sent' to='members.localhost'><ping xmlns='urn:xmpp:ping'/></iq>");
    ASSERT_TRUE(Ui::waitUntil([&] { return answers.contains("sent"); }));
    EXPECT_THAT(textsUpToNow(), testing::IsEmpty());
    EXPECT_LT(processorSeconds() - spent, 5);
    stream->close();
}

} // namespace
