#pragma once

#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/image/ImageCodec.h"
#include "platform/map/MapView.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <gmock/gmock.h>

/// A scripted tile server and geocoder, and a device that stands at `home`.
struct MapServers : testing::Test {
    MapServers()
    {
        Settings::current().tileURL = server.url() + "/tiles/{z}/{x}/{y}.png";
        Settings::current().geocoderURL = server.url() + "/geocoder";
        setPositionLog("$GPRMC,080000,A,3030.000,N,12015.000,E,0.0,90.0,010125,,,A*41\r\n");
        server.respond(".png", greenTile());
        server.respond("/reverse", collection({feature("甲馆", 1), feature("乙店", 2), feature("丙园", 3)}));
    }

    static void setPositionLog(const QByteArray& log)
    {
        Settings::current().positionFile = Files::home() + "/position.nmea";
        EXPECT_TRUE(Files::write(Settings::current().positionFile, log));
    }

    static QByteArray greenTile()
    {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(Qt::green);
        return ImageCodec::png(tile);
    }

    /// The house numbers run north from `home`.
    static QGeoCoordinate house(int number) { return {home.latitude() + number / 8192.0, home.longitude()}; }

    static QJsonObject feature(const QString& name, int number)
    {
        const QJsonArray position{house(number).longitude(), house(number).latitude()};
        const QJsonObject properties{{"name", name},
                                     {"city", "某市"},
                                     {"district", "东区"},
                                     {"street", "长街"},
                                     {"housenumber", number}};
        return {{"geometry", QJsonObject{{"coordinates", position}}}, {"properties", properties}};
    }

    static QByteArray collection(const QList<QJsonObject>& features)
    {
        QJsonArray array;
        std::ranges::copy(features, std::back_inserter(array));
        return QJsonDocument(QJsonObject{{"features", array}}).toJson();
    }

    static inline const QGeoCoordinate home{30.5, 120.25};
    ScriptedServer server;
};

/// Waits until the visible map has a centre and no tile is on its way.
inline MapView* loadedMap()
{
    auto* map = Ui::find<MapView>();
    EXPECT_TRUE(Ui::waitUntil([map] { return map->centerCoordinate().isValid() && !map->isLoading(); }));
    return map;
}

/// The attribution that the map shows, in its top right corner; empty when it shows none.
inline QString attributionOf(MapView* map)
{
    const auto* label = map->findChild<QLabel*>("mapAttribution");
    if (!label || !label->isVisible())
        return {};
    EXPECT_TRUE(map->rect().contains(label->geometry()));
    EXPECT_LT(map->width() - label->geometry().right(), label->height());
    EXPECT_LT(label->y(), label->height());
    return label->text();
}

inline void PrintTo(const QGeoCoordinate& point, std::ostream* out)
{
    *out << std::setprecision(10) << point.latitude() << ", " << point.longitude();
}
