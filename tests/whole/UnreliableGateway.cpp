#include "whole/UnreliableGateway.h"

#include "platform/net/Tls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace {

constexpr int oneSpoiltIn = 6;
constexpr int oneMistypedIn = 8;
constexpr int ordinaryRefusal = 1500;
constexpr int signOutRefusal = 1013;

} // namespace

UnreliableGateway::UnreliableGateway(const Settings& sandbox, QRandomGenerator& random)
    : m_sandbox(sandbox)
    , m_random(random)
    , m_tls(Tls::configuration(sandbox.caFile))
{
    m_server.on({}, [this](const Exchange& exchange) { forward(exchange); });
}

void UnreliableGateway::releaseOne()
{
    if (m_held.isEmpty())
        return;
    const Held held = m_held.takeAt(m_random.bounded(m_held.size()));
    if (m_random.bounded(oneSpoiltIn) == 0)
        spoil(held);
    else
        held.exchange.respond(held.body);
}

void UnreliableGateway::releaseAll()
{
    for (const Held& held : std::exchange(m_held, {}))
        held.exchange.respond(held.body);
}

void UnreliableGateway::forward(const Exchange& exchange)
{
    QNetworkRequest request(QUrl(m_sandbox.baseURL + exchange.path + '?' + exchange.query));
    request.setSslConfiguration(m_tls);
    request.setRawHeader("Content-Type", exchange.headers.value("content-type"));
    QNetworkReply* reply = m_network.sendCustomRequest(request, exchange.method, exchange.body);
    connect(reply, &QNetworkReply::finished, this, [this, reply, exchange] {
        reply->deleteLater();
        const QByteArray type = reply->rawHeader("Content-Type");
        if (type.contains("json"))
            m_held.append({exchange, reply->readAll()});
        else
            exchange.respond(reply->readAll(), reply->error() == QNetworkReply::NoError ? 200 : 502, type);
    });
}

void UnreliableGateway::spoil(const Held& held)
{
    const Exchange& exchange = held.exchange;
    const int fate = m_random.bounded(30);
    if (fate < 4)
        exchange.respond(held.body, 500);
    else if (fate < 8)
        exchange.respondRaw({});
    else if (fate < 11)
        exchange.respond(held.body.first(held.body.size() / 2));
    else if (fate < 14)
        exchange.respond("[]");
    else if (fate < 17)
        exchange.refuse(ordinaryRefusal, "服务繁忙");
    else if (fate < 18)
        exchange.refuse(signOutRefusal);
    else
        exchange.succeed(mistyped(QJsonDocument::fromJson(held.body)["data"]));
}

QJsonValue UnreliableGateway::mistyped(const QJsonValue& value)
{
    static const QJsonArray oddities{QJsonValue(), true,          -1,           1e300, "",
                                     "<b>?</b>",   QJsonArray{7}, QJsonObject()};
    if (m_random.bounded(oneMistypedIn) == 0)
        return oddities[m_random.bounded(oddities.size())];
    const auto mistypeEach = [this](auto container) {
        for (QJsonValueRef element : container)
            element = mistyped(element);
        return container;
    };
    if (value.isObject())
        return mistypeEach(value.toObject());
    return value.isArray() ? mistypeEach(value.toArray()) : value;
}
