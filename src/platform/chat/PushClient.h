#pragma once

#include "platform/core/Callback.h"

#include <QCache>
#include <QString>

struct PushCallbacks {
    Callback<const QString&> clientRegistered; ///< With the client id.
    Callback<const QString&> error;            ///< With a description.
    Callback<const QString&> payloadArrived;   ///< With the id for `PushClient::payload`.
};

/// The client of the push service. Pushes are addressed to the member and come over the chat connection.
class PushClient {
public:
    static PushClient& shared();

    /// Without an id, a key and a secret the service is unavailable, which the error callback is told.
    void start(const QString& appId, const QString& appKey, const QString& appSecret,
               const PushCallbacks& callbacks);

    void registerDeviceToken(const QString& token) { m_deviceToken = token; }
    QString deviceToken() const { return m_deviceToken; }
    void bindAlias(const QString& alias) { m_alias = alias; }
    QString alias() const { return m_alias; }

    /// Empty for an unknown id; only recent payloads are kept.
    QByteArray payload(const QString& payloadId) const;

    /// Takes in a payload, as the chat connection does with each one from the push address.
    void deliver(const QByteArray& payload);

private:
    PushClient() = default;

    PushCallbacks m_callbacks;
    QString m_deviceToken;
    QString m_alias;
    QCache<QString, QByteArray> m_payloads;
    quint64 m_payloadCount = 0;
};
