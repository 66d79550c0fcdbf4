#include "platform/xmpp/XmppStream.h"

#include "platform/xmpp/XmppConnection.h"

#include <QCoreApplication>

XmppStream* XmppStream::open(const XmppAccount& account, const Listener& listener)
{
    return new XmppStream(account, listener);
}

void XmppStream::endAll()
{
    // Each is a child of the application object, whose destructor would otherwise delete it only after the
    // main thread's event dispatcher, while its thread still posts to that thread.
    qDeleteAll(qApp->findChildren<XmppStream*>(Qt::FindDirectChildrenOnly));
}

XmppStream::XmppStream(XmppAccount account, Listener listener)
    : QThread(QCoreApplication::instance())
    , m_account(std::move(account))
    , m_listener(std::move(listener))
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}

XmppStream::~XmppStream()
{
    close();
    wait();
}

void XmppStream::send(const QByteArray& xml)
{
    const QMutexLocker lock(&m_mutex);
    if (m_connection)
        QMetaObject::invokeMethod(m_connection, [connection = m_connection, xml] { connection->send(xml); });
}

void XmppStream::close()
{
    const QMutexLocker lock(&m_mutex);
    m_closed = true;
    if (m_connection) {
        m_connection->stopReading();
        QMetaObject::invokeMethod(m_connection, [this] {
            m_connection->close();
            quit();
        });
    }
}

void XmppStream::run()
{
    XmppConnection connection(
        m_account, {
                       .opened =
                           [this](const QString& address) {
                               report([address](const Listener& listener) { listener.opened(address); });
                           },
                       .received =
                           [this](const XmlElement& stanza) {
                               report([stanza](const Listener& listener) { listener.received(stanza); });
                           },
                       .ended =
                           [this](End end) {
                               report([end](const Listener& listener) { listener.ended(end); });
                               quit();
                           },
                   });
    {
        const QMutexLocker lock(&m_mutex);
        if (m_closed)
            return;
        m_connection = &connection;
    }
    connection.start();
    exec();
    const QMutexLocker lock(&m_mutex);
    m_connection = nullptr;
}

void XmppStream::report(std::function<void(const Listener&)> event)
{
    auto unlessClosed = [this, event = std::move(event)] {
        if (!m_closed)
            event(m_listener);
    };
    QMetaObject::invokeMethod(this, std::move(unlessClosed), Qt::QueuedConnection);
}
