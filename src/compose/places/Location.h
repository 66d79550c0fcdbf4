#pragma once

#include "platform/map/LocationService.h"

/// Finds the member's position once, and no more often than every `distanceToSend` seconds.
class Location : public QObject {
public:
    /// Receives the latitude and the longitude as decimal texts.
    using Report = Callback<const QString&, const QString&>;

    /// The last accepted start of any instance, in seconds since 1970.
    static inline qint64 timeSendBefore = 0;
    /// The seconds that must have passed since then.
    static inline qint64 distanceToSend = 300;

    /// Within the time lock this does nothing, and `doLater` is never called.
    void sendLocation(const Report& doLater);

private:
    void didUpdateLocation(const UserLocation& location);

    LocationService m_locationServe;
    Report m_doLater;
};
