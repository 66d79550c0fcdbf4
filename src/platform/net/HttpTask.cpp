#include "platform/net/HttpTask.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstring>

namespace {

/// A body that cannot be rewound. Qt sends a request again when the connection closes before the reply,
/// which could make one withdrawal two; with this body it reports a failure instead.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject* parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes))
    {
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return m_position == 0; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position; }

protected:
    qint64 readData(char* data, qint64 capacity) override
    {
        const qint64 count = std::min(capacity, bytesAvailable());
        std::memcpy(data, m_bytes.constData() + m_position, count);
        m_position += count;
        return count > 0 ? count : -1;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

/// Qt also calls a status such as 404 an error; those are numbered from 201 on.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

bool isSameOrigin(const QUrl& one, const QUrl& other)
{
    const auto defaultPort = [](const QUrl& url) { return url.scheme() == "https" ? 443 : 80; };
    return one.scheme() == other.scheme() && one.host() == other.host()
           && one.port(defaultPort(one)) == other.port(defaultPort(other));
}

} // namespace

QByteArray HttpReply::header(QByteArrayView name) const
{
    const auto found = std::ranges::find_if(
        headers, [name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    return found == headers.end() ? QByteArray() : found->second;
}

HttpTask::HttpTask(HttpRequest request, Callback<const HttpReply&> done, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_done(std::move(done))
{
    m_deadline.startOnce(m_request.deadline,
                         {this, [this] { finish({.error = "The request took too long"}); }});
}

void HttpTask::start(QNetworkAccessManager& network, const QSslConfiguration& tls)
{
    if (m_finished)
        return;
    if (m_request.url.scheme() != "https" && m_request.url.scheme() != "http") {
        finish({.error = "Not a web address"});
        return;
    }

    QNetworkRequest request(m_request.url);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::UserAgentHeader, "SilkOrbit/" SILKORBIT_VERSION);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    if (!m_request.contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_request.contentType);
    if (m_request.method != "GET")
        request.setHeader(QNetworkRequest::ContentLengthHeader, m_request.body.size());
    for (const auto& [name, value] : m_request.headers)
        request.setRawHeader(name, value);

    auto* body = m_request.body.isEmpty() ? nullptr : new OneShotBody(m_request.body, nullptr);
    m_reply = network.sendCustomRequest(request, m_request.method, body);
    if (body)
        body->setParent(m_reply);
    watch();
}

void HttpTask::cancel()
{
    m_done = {};
    finish({});
}

void HttpTask::watch()
{
    restartTimeout();
    connect(m_reply, &QNetworkReply::finished, this, &HttpTask::complete);
    connect(m_reply, &QNetworkReply::redirected, this, &HttpTask::redirect);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        restartTimeout();
        if (sent > 0)
            emit uploadProgress(sent, m_request.body.size());
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        restartTimeout();
        if (std::max(received, total) > m_request.sizeLimit)
            finish({.error = "The reply is too long"});
        else
            emit downloadProgress(received, total);
    });
}

void HttpTask::restartTimeout()
{
    m_timeout.startOnce(m_request.timeout, {this, [this] { finish({.error = "The request timed out"}); }});
}

void HttpTask::redirect(const QUrl& target)
{
    // Elsewhere, the reply would come from a server that the caller did not choose, and a POST would arrive
    // there as a GET without its body.
    if (m_request.method == "GET" && isSameOrigin(m_request.url, m_request.url.resolved(target))) {
        emit m_reply->redirectAllowed();
        return;
    }
    finish({.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .error = "A redirect that is not followed"});
}

void HttpTask::complete()
{
    HttpReply reply{.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // A 304 answers a conditional request, and its headers update what the caller stored.
    if (reply.status / 100 == 3 && reply.status != 304) {
        // Qt keeps a redirect that it cannot follow to itself, such as a POST's 307.
        finish({.status = reply.status, .error = "A redirect that is not followed"});
        return;
    }
    const auto error = m_reply->error();
    if (error != QNetworkReply::NoError)
        reply.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    if (reply.status != 0 && !isTransportError(error)) {
        reply.body = m_reply->readAll();
        reply.headers = m_reply->rawHeaderPairs();
    }
    finish(reply);
}

void HttpTask::finish(const HttpReply& reply)
{
    if (std::exchange(m_finished, true))
        return;
    m_timeout.stop();
    m_deadline.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    deleteLater();
    m_done(reply);
}
