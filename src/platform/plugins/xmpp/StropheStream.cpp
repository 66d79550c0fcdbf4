#include "platform/plugins/xmpp/StropheStream.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <strophe.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <mutex>

namespace {

constexpr int deepestElement = 8;
constexpr int handshakeStepMs = 100;
constexpr int longestWaitMs = 2000;
// One turn of libstrophe reads 4 KiB of a TLS record of up to 16 KiB; the rest is invisible on the socket.
constexpr int turnsPerRecord = 4;

// The kernel notices a dead peer: about a minute into a silence, or 30 s after data went unacknowledged.
constexpr int keepAliveIdleSeconds = 45;
constexpr int keepAliveIntervalSeconds = 10;
constexpr int unacknowledgedLimitMs = 30'000;

XmlElement toElement(xmpp_stanza_t* stanza, int depth = 0)
{
    XmlElement element{xmpp_stanza_get_name(stanza)};
    std::vector<const char*> pairs(2 * size_t(xmpp_stanza_get_attribute_count(stanza)));
    const size_t filled = xmpp_stanza_get_attributes(stanza, pairs.data(), int(pairs.size()));
    for (size_t index = 0; index < filled; index += 2)
        element.attributes.insert(pairs[index], pairs[index + 1]);

    for (auto* child = xmpp_stanza_get_children(stanza); child; child = xmpp_stanza_get_next(child)) {
        if (xmpp_stanza_is_text(child))
            element.text += QString::fromUtf8(xmpp_stanza_get_text_ptr(child));
        else if (depth < deepestElement)
            element.children.push_back(toElement(child, depth + 1));
    }
    return element;
}

void tune(int socket)
{
    const auto set = [socket](int level, int option, int value) {
        setsockopt(socket, level, option, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_NODELAY, 1);
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, keepAliveIdleSeconds);
    set(IPPROTO_TCP, TCP_KEEPINTVL, keepAliveIntervalSeconds);
    set(IPPROTO_TCP, TCP_USER_TIMEOUT, unacknowledgedLimitMs);
}

/// Makes a write to a closed socket an error instead of the end of the process.
void blockBrokenPipeSignal()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
}

} // namespace

/// All that touches libstrophe. It lives on the stream's thread.
class StropheStream::Worker {
public:
    explicit Worker(StropheStream& stream)
        : m_stream(stream)
    {
        current = this;
    }

    ~Worker()
    {
        xmpp_conn_release(m_connection);
        xmpp_ctx_free(m_context);
        current = nullptr;
    }

    Q_DISABLE_COPY_MOVE(Worker)

    void run()
    {
        m_ended = !connect();
        while (isAlive() && !m_open)
            xmpp_run_once(m_context, handshakeStepMs);
        while (isAlive())
            exchange();
        if (m_open && !m_ended) {
            xmpp_disconnect(m_connection);
            xmpp_run_once(m_context, 0);
        }
        report([end = m_end](const Listener& listener) { listener.ended(end); });
    }

private:
    bool isAlive() const { return !m_ended && !m_stream.m_closed; }

    bool connect()
    {
        const XmppAccount& account = m_stream.m_account;
        // Without stream management nothing counts as delivered merely because libstrophe has read it.
        xmpp_conn_set_flags(m_connection, XMPP_CONN_FLAG_MANDATORY_TLS | XMPP_CONN_FLAG_DISABLE_SM);
        xmpp_conn_set_jid(m_connection, account.address.toUtf8().constData());
        xmpp_conn_set_pass(m_connection, account.password.toUtf8().constData());
        if (!account.caFile.isEmpty())
            xmpp_conn_set_cafile(m_connection, QFile::encodeName(account.caFile).constData());
        xmpp_conn_set_sockopt_callback(m_connection, onSocket);
        const QUrl server("xmpp://" + account.server);
        const QByteArray host = server.host(QUrl::FullyEncoded).toLatin1();
        return xmpp_connect_client(m_connection, host.constData(), server.port(), onEvent, this) == XMPP_EOK;
    }

    /// Writes what is waiting, reads what has come, and sleeps until there is more of either.
    void exchange()
    {
        if (const QByteArray outgoing = takeOutgoing(); !outgoing.isEmpty())
            xmpp_send_raw(m_connection, outgoing.constData(), outgoing.size());
        for (int turn = 0; turn < turnsPerRecord && isAlive(); ++turn) {
            if (isReadable())
                turn = 0;
            xmpp_run_once(m_context, 0);
        }
        if (isAlive())
            wait();
    }

    QByteArray takeOutgoing()
    {
        eventfd_t wakeUps = 0;
        eventfd_read(m_stream.m_wakeUp, &wakeUps);
        const QMutexLocker lock(&m_stream.m_mutex);
        return std::exchange(m_stream.m_outgoing, {});
    }

    bool isReadable() const
    {
        pollfd socket{m_stream.m_socket, POLLIN};
        return poll(&socket, 1, 0) > 0;
    }

    void wait() const
    {
        pollfd socket{m_stream.m_socket, POLLOUT};
        const bool isFull = poll(&socket, 1, 0) == 0;
        const bool wantsToWrite = isFull || xmpp_conn_send_queue_len(m_connection) > 0;
        socket.events = wantsToWrite ? POLLIN | POLLOUT : POLLIN;
        std::array watched{socket, pollfd{m_stream.m_wakeUp, POLLIN}};
        poll(watched.data(), watched.size(), longestWaitMs);
    }

    void report(std::function<void(const Listener&)> event)
    {
        auto unlessClosed = [&stream = m_stream, event = std::move(event)] {
            if (!stream.m_closed)
                event(stream.m_listener);
        };
        QMetaObject::invokeMethod(&m_stream, std::move(unlessClosed), Qt::QueuedConnection);
    }

    static int onSocket(xmpp_conn_t*, void* descriptor)
    {
        const int socket = *static_cast<int*>(descriptor);
        tune(socket);
        StropheStream& stream = current->m_stream;
        const QMutexLocker lock(&stream.m_mutex);
        if (stream.m_socket >= 0)
            ::close(stream.m_socket);
        stream.m_socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
        return stream.m_socket < 0 ? -1 : 0;
    }

    static void onEvent(xmpp_conn_t* connection, xmpp_conn_event_t event, int, xmpp_stream_error_t* error,
                        void* worker)
    {
        auto& self = *static_cast<Worker*>(worker);
        if (event == XMPP_CONN_CONNECT) {
            self.m_open = true;
            xmpp_handler_add(connection, onStanza, nullptr, nullptr, nullptr, worker);
            const QString address = xmpp_conn_get_bound_jid(connection);
            self.report([address](const Listener& listener) { listener.opened(address); });
            return;
        }
        self.m_ended = true;
        if (error && error->type == XMPP_SE_CONFLICT)
            self.m_end = End::Conflict;
    }

    static int onStanza(xmpp_conn_t*, xmpp_stanza_t* stanza, void* worker)
    {
        static_cast<Worker*>(worker)->report(
            [element = toElement(stanza)](const Listener& listener) { listener.received(element); });
        return 1;
    }

    /// libstrophe tells of a refused password and of a stream that it cannot parse nowhere but in its trace.
    /// The trace holds secrets: print none of it.
    static void onTrace(void* worker, xmpp_log_level_t, const char* area, const char* line)
    {
        auto& self = *static_cast<Worker*>(worker);
        const QLatin1String text(line);
        // libstrophe would go on reading a stream whose parser has given up, and so hear nothing more.
        if (QLatin1String(area) == QLatin1String("xmpp") && text.startsWith(QLatin1String("parse error")))
            self.endUnreadable();
        if (self.m_open || !text.contains(QLatin1String(XMPP_NS_SASL)))
            return;
        const bool isRefusal = text.startsWith(QLatin1String("RECV: <failure"))
                               && !text.contains(QLatin1String("<temporary-auth-failure"));
        if (isRefusal)
            self.m_end = End::PasswordRefused;
        else if (text.startsWith(QLatin1String("RECV: <success")))
            self.m_end = End::Dropped;
    }

    /// Also tells the server at once, where a polite close would wait for an answer that cannot be read.
    void endUnreadable()
    {
        m_ended = true;
        const QMutexLocker lock(&m_stream.m_mutex);
        shutdown(m_stream.m_socket, SHUT_RDWR);
    }

    static inline thread_local Worker* current = nullptr; ///< For the one callback that is given no pointer.

    StropheStream& m_stream;
    bool m_open = false;
    bool m_ended = false;
    End m_end = End::Dropped;
    const xmpp_log_t m_trace{onTrace, this};
    xmpp_ctx_t* const m_context = xmpp_ctx_new(nullptr, &m_trace);
    xmpp_conn_t* const m_connection = xmpp_conn_new(m_context);
};

StropheStream::StropheStream(XmppAccount account, Listener listener)
    : XmppStream(QCoreApplication::instance())
    , m_account(std::move(account))
    , m_listener(std::move(listener))
    , m_wakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}

StropheStream::~StropheStream()
{
    close();
    wait();
    ::close(m_wakeUp);
}

void StropheStream::send(const QByteArray& xml)
{
    const QMutexLocker lock(&m_mutex);
    m_outgoing += xml;
    wake();
}

void StropheStream::close()
{
    const QMutexLocker lock(&m_mutex);
    m_closed = true;
    // Ends a TLS handshake too, which libstrophe would wait on for ever.
    if (m_socket >= 0)
        shutdown(m_socket, SHUT_RD);
    wake();
}

void StropheStream::run()
{
    static std::once_flag initialised;
    std::call_once(initialised, xmpp_initialize);
    blockBrokenPipeSignal();
    Worker(*this).run();

    const QMutexLocker lock(&m_mutex);
    if (m_socket >= 0)
        ::close(std::exchange(m_socket, -1));
}

void StropheStream::wake() const
{
    eventfd_write(m_wakeUp, 1);
}
