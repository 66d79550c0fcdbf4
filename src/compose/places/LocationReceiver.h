#pragma once

#include <QGeoCoordinate>
#include <QImage>
#include <QString>

/// The screen that takes over the place which the member picked.
class LocationReceiver {
public:
    virtual ~LocationReceiver() = default;

    /// `snapshot` is never null and `pt` is always valid.
    virtual void sendLocation(const QImage& snapshot, const QString& addressStr,
                              const QGeoCoordinate& pt) = 0;
};
