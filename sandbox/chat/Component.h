#pragma once

#include "platform/xmpp/XmlElement.h"

#include <QTcpSocket>
#include <QXmlStreamReader>

class Prosody;

/// Speaks for every address of one domain, as an external component of the server (XEP-0114).
class Component : public QObject {
    Q_OBJECT

public:
    /// Keeps trying until the server is up.
    Component(QString domain, Prosody& server);

    void send(const QByteArray& xml) { m_socket.write(xml); }

signals:
    void joined();
    void received(const XmlElement& stanza);

private:
    void connectToServer();
    void read();
    void startElement();
    void endElement();

    QString m_domain;
    quint16 m_port;
    QString m_secret;
    QTcpSocket m_socket;
    QXmlStreamReader m_reader;
    std::vector<XmlElement> m_openElements; ///< Below the stream's own.
};
