#pragma once

#include <QGeoCoordinate>
#include <QString>

/// A place that the geocoder knows. What it leaves out is empty.
struct MapPlace {
    QString name;
    QString address; ///< District, street and number, without the city.
    QString city;
    QString district;
    QString identifier;
    QString postcode;
    QGeoCoordinate coordinate;
};
