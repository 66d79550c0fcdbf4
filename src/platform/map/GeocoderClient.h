#pragma once

#include "platform/map/MapPlace.h"
#include "platform/net/HttpTask.h"

#include <QMap>

#include <optional>

/// Asks the GeoJSON geocoder one question at a time: a newer one drops the answer to the one before.
class GeocoderClient {
public:
    /// None when the geocoder fails or answers nonsense. Every place has a valid coordinate.
    using Places = std::optional<QList<MapPlace>>;

    GeocoderClient() = default;
    ~GeocoderClient() { cancel(); }
    Q_DISABLE_COPY_MOVE(GeocoderClient)

    /// False, and no answer, when the deployment has no geocoder.
    bool ask(const QString& endpoint, const QMap<QString, QString>& parameters,
             const Callback<const Places&>& done);
    void cancel();

private:
    QPointer<HttpTask> m_task;
};
