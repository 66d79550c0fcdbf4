#include "support/ScriptedServer.h"

#include "platform/net/HttpTask.h"
#include "support/Ui.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

namespace {

constexpr QByteArrayView endOfHead = "\r\n\r\n";

Exchange parseHead(const QByteArray& head)
{
    const QByteArrayList lines = head.split('\n');
    const QByteArrayList start = lines.first().split(' ');
    const QByteArrayList target = start.value(1).split('?');
    Exchange exchange{.method = start.first(), .path = target.first(), .query = target.mid(1).join('?')};
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        exchange.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    return exchange;
}

} // namespace

QMap<QString, QString> Exchange::form() const
{
    const auto decoded = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    QMap<QString, QString> parameters;
    for (const QByteArray& pair : (body.isEmpty() ? query : body).split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals >= 0)
            parameters.insert(decoded(pair.first(equals)), decoded(pair.sliced(equals + 1)));
    }
    return parameters;
}

void Exchange::respond(const QByteArray& content, int status, const QByteArray& contentType) const
{
    respondRaw("HTTP/1.1 " + QByteArray::number(status)
               + " Scripted\r\nConnection: close\r\nContent-Type: " + contentType
               + "\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);
}

void Exchange::succeed(const QJsonValue& data) const
{
    respond(QJsonDocument(QJsonObject{{"success", true}, {"code", "0"}, {"data", data}}).toJson());
}

void Exchange::refuse(int code, const QString& message) const
{
    const QJsonObject envelope{{"success", false}, {"code", QString::number(code)}, {"msg", message}};
    respond(QJsonDocument(envelope).toJson());
}

void Exchange::respondRaw(const QByteArray& bytes) const
{
    if (!socket)
        return;
    socket->write(bytes);
    socket->disconnectFromHost();
}

Clock::Duration Exchange::trickle(const HttpTask& task, Clock::Duration pause,
                                  const std::function<bool()>& ended) const
{
    constexpr qint64 length = 300;
    constexpr int dripMs = 20;
    QObject watcher;
    qint64 received = 0;
    QObject::connect(&task, &HttpTask::downloadProgress, &watcher,
                     [&received](qint64 bytes) { received = bytes; });
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, &watcher, [this] {
        if (socket)
            socket->write("x");
    });
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n");
    drip.start(dripMs);
    const Clock::Duration start = Clock::elapsed();
    // The client tells of progress only now and then; each time, the clock moves on.
    for (qint64 noticed = 0; !ended() && received < length; noticed = received) {
        if (!Ui::waitUntil([&] { return received > noticed || ended(); }) || ended())
            break;
        Clock::advance(pause);
    }
    return Clock::elapsed() - start;
}

ScriptedServer::ScriptedServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::accept);
    respond({}, {}, 404);
}

QString ScriptedServer::url() const
{
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void ScriptedServer::on(const QString& path, const Script& script)
{
    m_scripts.insert(path, script);
}

void ScriptedServer::respond(const QString& path, const QByteArray& content, int status)
{
    on(path, [content, status](const Exchange& exchange) { exchange.respond(content, status); });
}

void ScriptedServer::succeed(const QString& path, const QJsonValue& data)
{
    on(path, [data](const Exchange& exchange) { exchange.succeed(data); });
}

void ScriptedServer::refuse(const QString& path, int code, const QString& message)
{
    on(path, [code, message](const Exchange& exchange) { exchange.refuse(code, message); });
}

void ScriptedServer::hold(const QString& path)
{
    on(path, [](const Exchange&) {});
}

QList<Exchange> ScriptedServer::requests(const QString& path) const
{
    QList<Exchange> matching = m_requests;
    matching.removeIf([&path](const Exchange& exchange) { return !exchange.path.endsWith(path); });
    return matching;
}

Exchange ScriptedServer::waitForRequest(const QString& path, int number) const
{
    if (!Ui::waitUntil([&] { return requests(path).size() >= number; }))
        throw std::runtime_error(QString("Request %1 for %2 never came").arg(number).arg(path).toStdString());
    return requests(path).at(number - 1);
}

void ScriptedServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedServer::read(QTcpSocket* socket)
{
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headSize = received.indexOf(endOfHead);
    if (headSize < 0)
        return;
    Exchange exchange = parseHead(received.first(headSize));
    exchange.body = received.sliced(headSize + endOfHead.size());
    if (exchange.body.size() < exchange.headers.value("content-length").toLongLong())
        return;
    socket->skip(received.size());
    exchange.socket = socket;
    dispatch(exchange);
}

void ScriptedServer::dispatch(const Exchange& exchange)
{
    m_requests.append(exchange);
    QString best;
    for (const QString& path : m_scripts.keys()) {
        if (exchange.path.endsWith(path) && path.size() > best.size())
            best = path;
    }
    m_scripts.value(best)(exchange);
}
