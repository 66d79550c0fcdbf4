#pragma once

#include "platform/map/ReverseGeocoder.h"
#include "platform/ui/ViewController.h"

class MapView;

/// The point of a location message on a full map, with a marker that names its address.
class MapViewController : public ViewController {
    Q_OBJECT

public:
    /// Set before the screen is shown. Without a valid point the map stays empty.
    QGeoCoordinate locationNeedShow;

protected:
    void viewDidLoad() override;

private:
    void reverseGeoCode();
    void didReceive(const ReverseGeocoder::Reply& reply);

    MapView* m_mapView = nullptr;
    ReverseGeocoder m_geocodesearch;
};
