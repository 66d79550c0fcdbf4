#include "platform/map/ReverseGeocoder.h"

namespace {

constexpr int placeLimit = 20;
constexpr int radiusInKilometres = 1;

QString degrees(double value)
{
    return QString::number(value, 'f', 7);
}

ReverseGeocodeResult resultAt(const QGeoCoordinate& point, QList<MapPlace> places)
{
    const MapPlace nearest = places.value(0);
    places.removeIf([](const MapPlace& place) { return place.name.isEmpty(); });
    return {
        .location = point, .address = nearest.city + nearest.address, .city = nearest.city, .places = places};
}

} // namespace

bool ReverseGeocoder::reverseGeoCode(const QGeoCoordinate& point)
{
    if (!point.isValid())
        return false;
    const auto deliver = [this, point](const GeocoderClient::Places& places) {
        m_delegate(places ? Reply(resultAt(point, *places)) : std::nullopt);
    };
    return m_client.ask("reverse",
                        {{"lat", degrees(point.latitude())},
                         {"lon", degrees(point.longitude())},
                         {"radius", QString::number(radiusInKilometres)},
                         {"limit", QString::number(placeLimit)}},
                        {this, deliver});
}
