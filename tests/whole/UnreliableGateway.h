#pragma once

#include "platform/core/Settings.h"
#include "support/ScriptedServer.h"

#include <QNetworkAccessManager>
#include <QRandomGenerator>

/// Stands before the sandbox's API and holds its replies, to hand them on late, out of order or spoilt.
class UnreliableGateway : public QObject {
public:
    UnreliableGateway(const Settings& sandbox, QRandomGenerator& random);

    QString url() const { return m_server.url(); }

    /// Hands on one of the held replies, if there is any; now and then it is spoilt.
    void releaseOne();
    /// Hands on all of them as they are.
    void releaseAll();

private:
    struct Held {
        Exchange exchange;
        QByteArray body;
    };

    void forward(const Exchange& exchange);
    void spoil(const Held& held);
    QJsonValue mistyped(const QJsonValue& value);

    Settings m_sandbox;
    QRandomGenerator& m_random;
    QSslConfiguration m_tls;
    ScriptedServer m_server;
    QNetworkAccessManager m_network;
    QList<Held> m_held;
};
