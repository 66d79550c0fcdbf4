#include "platform/map/MapKit.h"

#include "platform/core/Settings.h"

namespace {

QString& accessKey()
{
    static QString key;
    return key;
}

QString withKey(QString address)
{
    return address.replace("{key}", QUrl::toPercentEncoding(accessKey()));
}

} // namespace

bool MapKit::start(const QString& key)
{
    accessKey() = key;
    return !Settings::current().tileURL.isEmpty();
}

QUrl MapKit::tileUrl(const TileId& tile)
{
    return withKey(Settings::current().tileURL)
        .replace("{z}", QString::number(tile.level))
        .replace("{x}", QString::number(tile.x))
        .replace("{y}", QString::number(tile.y));
}

QUrl MapKit::geocoderUrl()
{
    return withKey(Settings::current().geocoderURL);
}
