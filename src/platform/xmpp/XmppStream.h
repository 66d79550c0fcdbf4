#pragma once

#include "platform/core/Callback.h"
#include "platform/xmpp/XmlElement.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class XmppConnection;

struct XmppAccount {
    QString server; ///< host:port
    QString address;
    QString password;
    QString caFile;
};

/// One connection to an XMPP server over verified TLS, from the first packet to its end. Its socket and its
/// reading live on this thread, so that neither a handshake nor a large stanza holds the main thread.
class XmppStream : public QThread {
public:
    enum class End { Dropped, PasswordRefused, Conflict };

    /// Called later, on the main thread.
    struct Listener {
        Callback<const QString&> opened; ///< With the bound address.
        Callback<const XmlElement&> received;
        Callback<End> ended;
    };

    /// Starts to connect. The stream deletes itself after its end; hold it in a `QPointer`.
    static XmppStream* open(const XmppAccount& account, const Listener& listener);
    /// Closes every stream and waits for its thread. At exit, while the application object is still whole.
    static void endAll();

    ~XmppStream() override;

    /// Only once the stream has opened.
    void send(const QByteArray& xml);
    /// Returns at once; the listener hears no more.
    void close();

private:
    XmppStream(XmppAccount account, Listener listener);

    void run() override;
    void report(std::function<void(const Listener&)> event);

    const XmppAccount m_account;
    const Listener m_listener;
    std::atomic_bool m_closed = false;
    QMutex m_mutex;
    XmppConnection* m_connection = nullptr; ///< On this thread, while it runs; guarded by the mutex.
};
