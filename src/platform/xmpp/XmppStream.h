#pragma once

#include "platform/xmpp/XmlElement.h"

#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>

struct XmppAccount {
    QString server; ///< host:port
    QString address;
    QString password;
    QString caFile;
};

/// One connection to an XMPP server over verified TLS, from the first packet to its end.
/// libstrophe blocks in name look-ups and handshakes, so it runs on this thread; the signals come on the main
/// one.
class XmppStream : public QThread {
    Q_OBJECT

public:
    enum class End { Dropped, PasswordRefused, Conflict };

    /// Starts to connect. The stream deletes itself after its end; hold it in a `QPointer`.
    explicit XmppStream(XmppAccount account);
    ~XmppStream() override;

    /// Only once the stream has opened.
    void send(const XmlElement& stanza);
    /// Returns at once; no signal follows.
    void close();

signals:
    void opened(const QString& boundAddress);
    void received(const XmlElement& stanza);
    void ended(XmppStream::End end);

private:
    class Worker;

    void run() override;
    void wake() const;

    const XmppAccount m_account;
    const int m_wakeUp; ///< An event descriptor that interrupts the worker's wait.
    std::atomic_bool m_closed = false;
    QMutex m_mutex;
    QByteArray m_outgoing; ///< Guarded by the mutex.
    int m_socket = -1;     ///< A duplicate of libstrophe's own; written by the worker, under the mutex.
};
