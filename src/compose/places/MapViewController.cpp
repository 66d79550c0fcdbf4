#include "compose/places/MapViewController.h"

#include "compose/places/StreetMap.h"
#include "foundation/util/HelpCommon.h"

void MapViewController::viewDidLoad()
{
    m_mapView = makeStreetMap(this);
    m_mapView->setGeometry(rect());
    reverseGeoCode();
}

void MapViewController::reverseGeoCode()
{
    m_mapView->setCenterCoordinate(locationNeedShow);
    m_geocodesearch.setDelegate({this, &MapViewController::didReceive});
    if (m_geocodesearch.reverseGeoCode(locationNeedShow))
        printLog("解析完成");
}

void MapViewController::didReceive(const ReverseGeocoder::Reply& reply)
{
    if (!reply)
        return;
    m_mapView->removeAnnotations();
    m_mapView->addAnnotation({reply->location, reply->address});
}
