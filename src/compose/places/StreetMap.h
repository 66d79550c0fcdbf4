#pragma once

#include "platform/map/MapView.h"

/// The map as the picker and the viewer show it: close enough to read the streets, with the member's
/// position.
inline MapView* makeStreetMap(QWidget* parent)
{
    auto* map = new MapView(parent);
    map->setObjectName("mapView");
    map->setZoomLevel(17.5);
    map->setUserTrackingMode(MapView::UserTrackingMode::Follow);
    map->setShowsUserLocation(true);
    return map;
}
