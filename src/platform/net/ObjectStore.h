#pragma once

#include "platform/core/Callback.h"

#include <QJsonObject>

#include <optional>

/// The upload client of the object store at `uploadURL`.
namespace ObjectStore {

/// How an upload ended.
struct Result {
    int status = 0;                      ///< Of the store's response; 0 when none arrived.
    QString error;                       ///< Empty when the object was stored.
    QString key;                         ///< The key that the store reports; empty after a failure.
    std::optional<QJsonObject> response; ///< The store's reply, which holds "key"; none after a failure.

    bool ok() const { return response.has_value(); }
};

/// Stores the data under the key. `done` is called once, later, whatever happens.
/// `progress` gets the fraction sent so far, which reaches 1 only once the store has accepted the object.
void put(const QByteArray& data, const QString& key, const QString& token,
         const Callback<const Result&>& done, const Callback<float>& progress = {});

} // namespace ObjectStore
