#pragma once

#include "platform/core/Clock.h"

#include <QJsonValue>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

class HttpTask;

/// One request that a `ScriptedServer` received, and the means to answer it, now or later.
struct Exchange {
    QByteArray method;
    QString path;
    QByteArray query;
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
    QPointer<QTcpSocket> socket;

    /// The form-encoded parameters of the body, or of the query when there is no body.
    QMap<QString, QString> form() const;

    void respond(const QByteArray& content, int status = 200,
                 const QByteArray& contentType = "application/json") const;
    /// Answers with the API's envelope.
    void succeed(const QJsonValue& data = {}) const;
    void refuse(int code, const QString& message = {}) const;
    /// Writes the bytes as they are and closes the connection.
    void respondRaw(const QByteArray& bytes) const;
    /// Answers with a long body that trickles: the clock moves on by `pause` each time the client has noticed
    /// more of it, until `ended` is true or the body is whole. Returns the clock's time that passed
    /// meanwhile.
    Clock::Duration trickle(const HttpTask& task, Clock::Duration pause,
                            const std::function<bool()>& ended) const;
};

/// A plain-HTTP server on a free loopback port that answers as a test tells it to.
/// A script is for the paths that end with its own; the longest fit wins, and no fit is a 404.
class ScriptedServer : public QObject {
public:
    using Script = std::function<void(const Exchange&)>;

    ScriptedServer();

    /// Scheme, host and port.
    QString url() const;

    void on(const QString& path, const Script& script);
    void respond(const QString& path, const QByteArray& content, int status = 200);
    void succeed(const QString& path, const QJsonValue& data = {});
    void refuse(const QString& path, int code, const QString& message = {});
    /// Leaves the requests unanswered; the test answers them through `requests`.
    void hold(const QString& path);

    QList<Exchange> requests(const QString& path = {}) const;
    /// Waits for the path's request of that number, counted from 1.
    Exchange waitForRequest(const QString& path, int number = 1) const;

private:
    void accept();
    void read(QTcpSocket* socket);
    void dispatch(const Exchange& exchange);

    QTcpServer m_server;
    QMap<QString, Script> m_scripts;
    QList<Exchange> m_requests;
};
