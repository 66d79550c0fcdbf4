#include "platform/net/Http.h"

#include "platform/core/Background.h"
#include "platform/core/Settings.h"
#include "platform/net/Tls.h"

#include <QNetworkAccessManager>

namespace {

/// Owns the tasks, and holds the first ones back until the trusted authorities have been read.
class Client : public QObject {
public:
    static Client& shared()
    {
        static auto* client = new Client;
        return *client;
    }

    void enqueue(HttpTask* task)
    {
        m_waiting.append(task);
        prepare();
    }

    void setHeld(bool held)
    {
        m_held = held;
        prepare();
    }

private:
    void prepare()
    {
        if (m_held || m_waiting.isEmpty())
            return;
        if (m_caFile == Settings::current().caFile) {
            Clock::post({this, &Client::startWaiting});
            return;
        }
        m_caFile = Settings::current().caFile;
        m_tls.reset();
        runInBackground([caFile = *m_caFile] { return Tls::configuration(caFile); }, {this, &Client::trust});
    }

    Client()
        : QObject(qApp)
    {
        // Connections are closed while TLS is still there: it goes before the application's children do.
        qAddPostRoutine([] {
            qDeleteAll(shared().findChildren<HttpTask*>(Qt::FindDirectChildrenOnly));
            delete std::exchange(shared().m_network, nullptr);
        });
    }

    void trust(const QSslConfiguration& tls)
    {
        m_tls = tls;
        startWaiting();
    }

    void startWaiting()
    {
        if (!m_tls)
            return;
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        for (const auto& task : std::exchange(m_waiting, {})) {
            if (task)
                task->start(*m_network, *m_tls);
        }
    }

    QList<QPointer<HttpTask>> m_waiting;
    std::optional<QString> m_caFile;
    std::optional<QSslConfiguration> m_tls;
    QNetworkAccessManager* m_network = nullptr;
    bool m_held = false;
};

} // namespace

HttpTask* Http::send(const HttpRequest& request, const Callback<const HttpReply&>& done)
{
    auto* task = new HttpTask(request, done, &Client::shared());
    Client::shared().enqueue(task);
    return task;
}

HttpRequest Http::formRequest(const QByteArray& method, const QUrl& url,
                              const QMap<QString, QString>& parameters)
{
    HttpRequest request{.url = url, .method = method};
    if (method == "GET") {
        request.url.setQuery(encodeForm(parameters), QUrl::StrictMode);
    } else {
        request.contentType = "application/x-www-form-urlencoded; charset=utf-8";
        request.body = encodeForm(parameters);
    }
    return request;
}

QByteArray Http::encodeForm(const QMap<QString, QString>& parameters)
{
    const auto escaped = [](const QString& text) { return QUrl::toPercentEncoding(text, "/?"); };
    QByteArrayList pairs;
    for (auto entry = parameters.begin(); entry != parameters.end(); ++entry)
        pairs.append(escaped(entry.key()) + '=' + escaped(entry.value()));
    return pairs.join('&');
}

void Http::setHeld(bool held)
{
    Client::shared().setHeld(held);
}

qsizetype Http::pendingCount()
{
    return Client::shared().findChildren<HttpTask*>(Qt::FindDirectChildrenOnly).size();
}
