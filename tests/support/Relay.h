#pragma once

#include <QTcpServer>

/// A piece of network between the application and a server, which a test can cut.
class Relay : public QObject {
public:
    /// `server` and `address` are host:port.
    explicit Relay(QString server);
    QString address() const;

    /// Ends every connection at once.
    void cut();
    /// Cuts once this many more bytes have come from the server, in the middle of whatever they are.
    void cutAfter(qint64 bytes) { m_allowance = bytes; }
    int cuts() const { return m_cuts; }

    /// While down, each new connection is ended at once.
    void setDown(bool down) { m_down = down; }
    /// While silent, whatever is sent in either direction is lost.
    void setSilent(bool silent) { m_silent = silent; }
    /// The connections now open lose whatever is sent in either direction from now on, but stay open, as if
    /// their server had hung. Later ones pass.
    void hangOpenConnections();
    int connectionsTried() const { return m_connectionsTried; }
    /// The next connections are answered by the relay itself, as anyone on the path could: each once the
    /// client has spoken, with the bytes, and then ended.
    void impersonateServer(const QByteArray& bytes, int connections);
    int impersonationsLeft() const { return m_impersonations; }

private:
    void accept();
    void passDown(QTcpSocket& from, QTcpSocket& to);
    void impersonate(QTcpSocket& client);
    bool passes(const QTcpSocket& client) const;

    QString m_server;
    QTcpServer m_listener;
    qint64 m_allowance = -1;
    int m_cuts = 0;
    int m_connectionsTried = 0;
    QByteArray m_impersonation;
    int m_impersonations = 0;
    bool m_down = false;
    bool m_silent = false;
};
