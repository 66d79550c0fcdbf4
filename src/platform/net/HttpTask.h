#pragma once

#include "platform/core/Timer.h"

#include <QUrl>

#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QSslConfiguration;

struct HttpRequest {
    QUrl url; ///< http or https; anything else fails.
    QByteArray method = "GET";
    QByteArray contentType;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers; ///< Beside those that the client sets itself.
    Clock::Duration timeout = 30s;                    ///< How long nothing may move in either direction.
    Clock::Duration deadline = 60s; ///< How long the whole request may take, however its bytes trickle.
    qint64 sizeLimit = 32 << 20;    ///< A longer reply fails.
};

struct HttpReply {
    int status = 0;                 ///< 0 when no response arrived.
    std::optional<QByteArray> body; ///< None unless it arrived whole.
    QString error; ///< Empty when all went well. It never holds the address, whose query may be secret.
    QList<std::pair<QByteArray, QByteArray>> headers;

    bool ok() const { return status == 200 && body.has_value(); }
    /// The value of the header, whatever the case of its name; empty when it is missing.
    QByteArray header(QByteArrayView name) const;
};

/// One transfer, made by `Http::send`. It ends by the request's deadline, counted from its making. Only a GET
/// follows a redirect, and only one that stays with its origin: any other is a failure like no reply. A 304
/// is no redirect but an answer, with its headers.
class HttpTask : public QObject {
    Q_OBJECT

public:
    HttpTask(HttpRequest request, Callback<const HttpReply&> done, QObject* parent);

    void start(QNetworkAccessManager& network, const QSslConfiguration& tls);
    /// Ends the transfer without calling back.
    void cancel();
    /// Cancels the transfer once `owner` is gone.
    void cancelWith(const QObject* owner) { connect(owner, &QObject::destroyed, this, &HttpTask::cancel); }

signals:
    void uploadProgress(qint64 sent, qint64 total);
    /// `total` is -1 when the server does not say.
    void downloadProgress(qint64 received, qint64 total);

private:
    void watch();
    void restartTimeout();
    void redirect(const QUrl& target);
    void complete();
    void finish(const HttpReply& reply);

    HttpRequest m_request;
    Callback<const HttpReply&> m_done;
    QPointer<QNetworkReply> m_reply;
    Timer m_timeout;
    Timer m_deadline;
    bool m_finished = false;
};
