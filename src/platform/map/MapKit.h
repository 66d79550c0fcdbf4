#pragma once

#include "platform/map/MapCamera.h"

#include <QUrl>

/// Where the map kit's servers are. `tileURL` and `geocoderURL` may hold {key} for the access key.
namespace MapKit {

/// Called once at launch. Fails when the deployment has no tile server.
bool start(const QString& key);

/// Empty when the deployment has no such server.
QUrl tileUrl(const TileId& tile);
QUrl geocoderUrl();

} // namespace MapKit
