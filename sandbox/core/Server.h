#pragma once

#include "core/Request.h"
#include "core/Response.h"

#include <QAbstractHttpServer>

#include <functional>

/// An HTTP server on a free loopback port.
class Server : public QAbstractHttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Listens, and from then on is reached at `origin`.
    void start(const QString& scheme);
    /// Scheme, host and port, without a closing "/".
    QString origin() const { return m_origin; }

    /// Answers the path, whatever the method. A path that ends with "/" takes all below it that has no
    /// route of its own.
    void route(const QString& path, const Handler& handler);

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
    Response answer(const Request& request) const;

    QString m_origin;
    QMap<QString, Handler> m_routes;
};
