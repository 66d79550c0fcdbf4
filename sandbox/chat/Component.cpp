#include "chat/Component.h"

#include "chat/Prosody.h"

#include <QCryptographicHash>
#include <QTimer>

namespace {

constexpr int retryMs = 20;

} // namespace

Component::Component(QString domain, Prosody& server)
    : QObject(&server)
    , m_domain(std::move(domain))
    , m_port(server.componentPort())
    , m_secret(server.componentSecret())
{
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QTcpSocket::LowDelayOption, 1);
        send("<stream:stream xmlns='jabber:component:accept' xmlns:stream='http://etherx.jabber.org/streams' "
             "to='"
             + m_domain.toUtf8() + "'>");
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &Component::read);
    connect(&m_socket, &QTcpSocket::errorOccurred, this,
            [this] { QTimer::singleShot(retryMs, this, &Component::connectToServer); });
    connectToServer();
}

void Component::connectToServer()
{
    m_socket.abort();
    m_reader.clear();
    m_openElements.clear();
    m_socket.connectToHost(QHostAddress::LocalHost, m_port);
}

void Component::read()
{
    m_reader.addData(m_socket.readAll());
    while (m_reader.readNext() != QXmlStreamReader::Invalid && !m_reader.isEndDocument()) {
        if (m_reader.isStartElement())
            startElement();
        else if (m_reader.isEndElement() && !m_openElements.empty())
            endElement();
        else if (m_reader.isCharacters() && !m_openElements.empty())
            m_openElements.back().text += m_reader.text();
    }
}

void Component::startElement()
{
    XmlElement element{m_reader.name().toString(), {{"xmlns", m_reader.namespaceUri().toString()}}};
    for (const QXmlStreamAttribute& attribute : m_reader.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());
    if (element.name == "stream" && m_openElements.empty()) {
        const auto proof =
            QCryptographicHash::hash((element["id"] + m_secret).toUtf8(), QCryptographicHash::Sha1);
        send("<handshake>" + proof.toHex() + "</handshake>");
    } else {
        m_openElements.push_back(element);
    }
}

void Component::endElement()
{
    const XmlElement element = std::move(m_openElements.back());
    m_openElements.pop_back();
    if (!m_openElements.empty())
        m_openElements.back().children.push_back(element);
    else if (element.name == "handshake")
        emit joined();
    else
        emit received(element);
}
