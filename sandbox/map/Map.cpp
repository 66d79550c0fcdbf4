#include "map/Map.h"

#include "core/Disk.h"
#include "core/Sandbox.h"
#include "map/City.h"
#include "map/StreetGrid.h"
#include "map/TilePainter.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace {

using Places = QList<City::Place>;

constexpr int finestLevel = 19;
constexpr double northernmostLatitude = 85;
constexpr int secondsInPositionLog = 60;
constexpr int memberHeading = 35;
/// The streets change only with a new version of the sandbox.
constexpr auto tileLifetime = "max-age=604800";
constexpr auto tileVersion = "1";

Response tile(const Request& request)
{
    static const QRegularExpression pattern(R"(^/tiles/(\d{1,2})/(\d{1,6})/(\d{1,6})\.png$)");
    const QRegularExpressionMatch match = pattern.match(request.path);
    const int level = match.captured(1).toInt();
    const int x = match.captured(2).toInt();
    const int y = match.captured(3).toInt();
    if (!match.hasMatch() || level > finestLevel || std::max(x, y) >= 1 << level)
        return Response::error(404, "No such tile");
    const QByteArray tag = QByteArray("\"") + tileVersion + '"';
    Response response =
        request.ifNoneMatch == tag ? Response{.status = 304} : Response::png(TilePainter::paint(level, x, y));
    response.headers = {{"Cache-Control", tileLifetime}, {"ETag", tag}};
    return response;
}

QJsonObject featureOf(const City::Place& place)
{
    const City& city = City::shared();
    const auto [latitude, longitude] = StreetGrid::degreesOf(StreetGrid::metresOf(place.grid));
    QJsonObject properties{{"city", city.name()},
                           {"district", city.districtAt(place.grid)},
                           {"street", city.streetAt(place.grid)},
                           {"housenumber", city.houseNumberAt(place.grid)}};
    if (!place.name.isEmpty())
        properties.insert("name", place.name);
    return {{"type", "Feature"},
            {"geometry", QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{longitude, latitude}}}},
            {"properties", properties}};
}

Response collectionOf(const Places& places, const Request& request)
{
    QJsonArray features;
    for (const City::Place& place : places.mid(0, std::max(1, request["limit"].toInt())))
        features.append(featureOf(place));
    return Response::json({{"type", "FeatureCollection"}, {"features", features}});
}

Response reverse(const Request& request)
{
    const StreetGrid::Degrees position{request["lat"].toDouble(), request["lon"].toDouble()};
    if (!(qAbs(position.latitude) <= northernmostLatitude && qAbs(position.longitude) <= 180))
        return Response::error(400, "No such point");
    const QPointF point = StreetGrid::metresAt(position);
    const auto distance = [&](const City::Place& place) {
        return QLineF(point, StreetGrid::metresOf(place.grid)).length();
    };
    Places places = City::shared().places();
    places.removeIf(
        [&](const City::Place& place) { return distance(place) > request["radius"].toDouble() * 1000; });
    std::ranges::sort(places, {}, distance);
    places.prepend({.grid = StreetGrid::gridOf(point)}); // The house at the point itself.
    return collectionOf(places, request);
}

Response search(const Request& request)
{
    const City& city = City::shared();
    const QString keyword = request["q"].trimmed();
    Places places = city.places();
    places.removeIf([&](const City::Place& place) {
        const QString text =
            city.name() + city.districtAt(place.grid) + city.streetAt(place.grid) + place.name;
        return keyword.isEmpty() || !text.contains(keyword);
    });
    std::stable_partition(places.begin(), places.end(),
                          [&](const City::Place& place) { return place.name.contains(keyword); });
    return collectionOf(places, request);
}

/// NMEA writes an angle as its degrees followed by its minutes.
double nmeaAngle(double degrees)
{
    const double whole = std::floor(degrees);
    return whole * 100 + (degrees - whole) * 60;
}

QByteArray positionLog()
{
    const auto [latitude, longitude] =
        StreetGrid::degreesOf(StreetGrid::metresOf(City::shared().memberPosition()));
    QByteArray log;
    for (int second = 0; second < secondsInPositionLog; ++second) {
        const QByteArray sentence =
            QString::asprintf("GPRMC,0800%02d,A,%010.5f,N,%011.5f,E,0.0,%d.0,010125,,,A", second,
                              nmeaAngle(latitude), nmeaAngle(longitude), memberHeading)
                .toLatin1();
        const char checksum =
            std::accumulate(sentence.begin(), sentence.end(), char(0), std::bit_xor<char>());
        log += '$' + sentence + '*' + QByteArray(1, checksum).toHex().toUpper() + "\r\n";
    }
    return log;
}

} // namespace

void addMap(Sandbox& sandbox)
{
    sandbox.web().route("/tiles/", tile);
    sandbox.web().route("/geocoder/reverse", reverse);
    sandbox.web().route("/geocoder/api", search);
    Disk::write(sandbox.path("position.nmea"), positionLog());

    sandbox.setSetting("tileURL", sandbox.web().origin() + "/tiles/{z}/{x}/{y}.png");
    sandbox.setSetting("tileAttribution", "© 沙盒城图 绘制");
    sandbox.setSetting("geocoderURL", sandbox.web().origin() + "/geocoder");
    sandbox.setSetting("positionFile", sandbox.path("position.nmea"));
}
