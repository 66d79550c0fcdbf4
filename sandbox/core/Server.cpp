#include "core/Server.h"

#include "core/Terminal.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace {

Request read(const QHttpServerRequest& source)
{
    Request request{.isPost = source.method() == QHttpServerRequest::Method::Post,
                    .path = source.url().path(),
                    .fields = Request::decodeForm(source.url().query(QUrl::FullyEncoded).toUtf8()),
                    .contentType = source.value("Content-Type"),
                    .body = source.body(),
                    .ifNoneMatch = source.value("If-None-Match")};
    if (request.contentType.startsWith("application/x-www-form-urlencoded"))
        request.fields.insert(Request::decodeForm(request.body));
    return request;
}

} // namespace

void Server::start(const QString& scheme)
{
    const quint16 port = listen(QHostAddress::LocalHost);
    if (port == 0)
        Terminal::fail("no free loopback port");
    m_origin = QString("%1://127.0.0.1:%2").arg(scheme).arg(port);
}

void Server::route(const QString& path, const Handler& handler)
{
    m_routes.insert(path, handler);
}

bool Server::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const Response response = answer(read(request));
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    if (!response.contentType.isEmpty())
        responder.writeHeader("Content-Type", response.contentType);
    for (const auto& [name, value] : response.headers)
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
    return true;
}

Response Server::answer(const Request& request) const
{
    // A path sorts after its folders, so the last match is the closest one.
    const Handler* closest = nullptr;
    for (const auto& [path, handler] : m_routes.asKeyValueRange()) {
        if (path == request.path || (path.endsWith('/') && request.path.startsWith(path)))
            closest = &handler;
    }
    return closest ? (*closest)(request) : Response::error(404, "Not found");
}
