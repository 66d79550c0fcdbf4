#pragma once

#include "platform/core/Callback.h"
#include "platform/xmpp/XmlElement.h"

#include <QThread>

struct XmppAccount {
    QString server; ///< host:port
    QString address;
    QString password;
    QString caFile;
};

/// One connection to an XMPP server over verified TLS, from the first packet to its end.
/// libstrophe blocks in name look-ups and handshakes, so it runs on this thread.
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
    /// Without the plug-in there is none, and the listener hears of a drop.
    static XmppStream* open(const XmppAccount& account, const Listener& listener);
    /// Closes every stream and waits for its thread. At exit, while the application object is still whole.
    static void endAll();

    /// Only once the stream has opened.
    virtual void send(const QByteArray& xml) = 0;
    /// Returns at once; the listener hears no more.
    virtual void close() = 0;

protected:
    using QThread::QThread;
};

/// A plug-in, because libstrophe and OpenSSL would add a tenth to the time before the first frame.
class XmppPlugin {
public:
    virtual ~XmppPlugin() = default;
    virtual XmppStream* open(const XmppAccount& account, const XmppStream::Listener& listener) = 0;
};

#define XmppPlugin_iid "org.silkorbit.XmppPlugin/1"
Q_DECLARE_INTERFACE(XmppPlugin, XmppPlugin_iid)
