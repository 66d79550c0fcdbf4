#pragma once

#include "platform/core/Callback.h"

#include <QGeoCoordinate>

#include <optional>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

struct UserLocation {
    QGeoCoordinate coordinate;     ///< Always valid in an update.
    std::optional<double> heading; ///< Degrees clockwise from north.
};

/// Reports where the device is: from the system's positioning, or from the NMEA log `positionFile`.
class LocationService : public QObject {
public:
    enum class Authorization { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    struct Delegate {
        Callback<const UserLocation&> didUpdateLocation;
        Callback<const UserLocation&> didUpdateHeading;
    };

    /// What the last attempt of any service came to. Restricted means that the device has no positioning.
    static Authorization authorizationStatus();

    /// Updates without a delegate are lost.
    void setDelegate(const Delegate& delegate) { m_delegate = delegate; }

    /// Updates come later, never from inside this call.
    void start();
    /// No update follows, not even one that was on its way.
    void stop();
    bool isRunning() const { return m_source != nullptr; }

private:
    void report(const QGeoPositionInfo& position);

    Delegate m_delegate;
    QGeoPositionInfoSource* m_source = nullptr;
};
