#include "platform/map/GeocoderClient.h"

#include "platform/map/MapKit.h"
#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qint64 replyLimit = 256 << 10;

QUrl addressOf(QUrl server, const QString& endpoint, const QMap<QString, QString>& parameters)
{
    server.setPath(server.path() + (server.path().endsWith('/') ? "" : "/") + endpoint);
    const QString fixedQuery = server.hasQuery() ? server.query(QUrl::FullyEncoded) + '&' : QString();
    server.setQuery(fixedQuery + Http::encodeForm(parameters), QUrl::StrictMode);
    return server;
}

MapPlace placeOf(const QJsonValue& feature)
{
    const auto text = [&](QStringView key) { return feature["properties"][key].toVariant().toString(); };
    const QJsonValue position = feature["geometry"]["coordinates"];
    return {.name = text(u"name"),
            .address = text(u"district") + text(u"street") + text(u"housenumber"),
            .city = text(u"city"),
            .district = text(u"district"),
            .identifier = text(u"osm_id"),
            .postcode = text(u"postcode"),
            .coordinate = {position[1].toDouble(qQNaN()), position[0].toDouble(qQNaN())}};
}

GeocoderClient::Places placesOf(const HttpReply& reply)
{
    const QJsonValue features = reply.ok() ? QJsonDocument::fromJson(*reply.body)["features"] : QJsonValue();
    if (!features.isArray())
        return std::nullopt;
    QList<MapPlace> places;
    for (const QJsonValue feature : features.toArray()) {
        if (const MapPlace place = placeOf(feature); place.coordinate.isValid())
            places.append(place);
    }
    if (places.isEmpty() && !features.toArray().isEmpty())
        return std::nullopt;
    return places;
}

} // namespace

bool GeocoderClient::ask(const QString& endpoint, const QMap<QString, QString>& parameters,
                         const Callback<const Places&>& done)
{
    cancel();
    const QUrl server = MapKit::geocoderUrl();
    if (server.isEmpty())
        return false;
    m_task = Http::send({.url = addressOf(server, endpoint, parameters), .sizeLimit = replyLimit},
                        {qApp, [done](const HttpReply& reply) { done(placesOf(reply)); }});
    return true;
}

void GeocoderClient::cancel()
{
    if (m_task)
        m_task->cancel();
}
