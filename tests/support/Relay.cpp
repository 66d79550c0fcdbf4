#include "support/Relay.h"

#include <QTcpSocket>

namespace {

constexpr auto hungProperty = "hung";

} // namespace

Relay::Relay(QString server)
    : m_server(std::move(server))
{
    m_listener.listen(QHostAddress::LocalHost);
    connect(&m_listener, &QTcpServer::newConnection, this, &Relay::accept);
}

QString Relay::address() const
{
    return QString("127.0.0.1:%1").arg(m_listener.serverPort());
}

void Relay::cut()
{
    ++m_cuts;
    m_allowance = -1;
    for (QTcpSocket* socket : m_listener.findChildren<QTcpSocket*>())
        socket->abort();
}

void Relay::hangOpenConnections()
{
    for (QTcpSocket* client : m_listener.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        client->setProperty(hungProperty, true);
}

void Relay::impersonateServer(const QByteArray& bytes, int connections)
{
    m_impersonation = bytes;
    m_impersonations = connections;
}

void Relay::accept()
{
    QTcpSocket* client = m_listener.nextPendingConnection();
    ++m_connectionsTried;
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    if (m_down) {
        client->abort();
        return;
    }
    if (m_impersonations > 0) {
        --m_impersonations;
        impersonate(*client);
        return;
    }
    auto* server = new QTcpSocket(client);
    server->connectToHost(m_server.section(':', 0, 0), m_server.section(':', 1).toUShort());
    connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
    connect(server, &QTcpSocket::readyRead, client, [this, client, server] { passDown(*server, *client); });
    connect(client, &QTcpSocket::readyRead, server, [this, client, server] {
        const QByteArray bytes = client->readAll();
        if (passes(*client))
            server->write(bytes);
    });
}

void Relay::passDown(QTcpSocket& from, QTcpSocket& to)
{
    const QByteArray bytes = from.readAll();
    if (!passes(to))
        return;
    const bool cutsHere = m_allowance >= 0 && m_allowance < bytes.size();
    to.write(cutsHere ? bytes.first(m_allowance) : bytes);
    to.flush();
    if (cutsHere)
        cut();
    else if (m_allowance >= 0)
        m_allowance -= bytes.size();
}

void Relay::impersonate(QTcpSocket& client)
{
    connect(&client, &QTcpSocket::readyRead, &client, [&client, bytes = m_impersonation] {
        client.readAll();
        client.write(bytes);
        client.disconnectFromHost();
    });
}

bool Relay::passes(const QTcpSocket& client) const
{
    return !m_silent && !client.property(hungProperty).toBool();
}
