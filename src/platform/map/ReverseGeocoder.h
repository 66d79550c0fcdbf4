#pragma once

#include "platform/map/GeocoderClient.h"

struct ReverseGeocodeResult {
    QGeoCoordinate location; ///< The point that was asked about.
    QString address;         ///< With the city; empty where the geocoder knows of nothing.
    QString city;
    QList<MapPlace> places; ///< The named places around the point, nearest first.
};

/// Turns a point into its address and the places around it.
class ReverseGeocoder : public QObject {
public:
    /// None when the geocoder failed.
    using Reply = std::optional<ReverseGeocodeResult>;

    /// Whoever is the delegate when a reply arrives gets it; without one it is lost.
    void setDelegate(const Callback<const Reply&>& delegate) { m_delegate = delegate; }

    /// Whether the request was accepted. It drops the reply to any earlier one.
    bool reverseGeoCode(const QGeoCoordinate& point);

private:
    GeocoderClient m_client;
    Callback<const Reply&> m_delegate;
};
