#include "platform/chat/PushClient.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"

#include <QCoreApplication>

PushClient& PushClient::shared()
{
    static PushClient client;
    return client;
}

void PushClient::start(const QString& appId, const QString& appKey, const QString& appSecret,
                       const PushCallbacks& callbacks)
{
    if (appId.isEmpty() || appKey.isEmpty() || appSecret.isEmpty()) {
        m_callbacks = {};
        Clock::post({qApp, [callbacks] { callbacks.error("the push service is not configured"); }});
        return;
    }
    m_callbacks = callbacks;
    Clock::post({qApp, [callbacks] { callbacks.clientRegistered(Device::identifierForVendor()); }});
}

QByteArray PushClient::payload(const QString& payloadId) const
{
    const QByteArray* payload = m_payloads.object(payloadId);
    return payload ? *payload : QByteArray();
}

void PushClient::deliver(const QByteArray& payload)
{
    const QString payloadId = QString::number(++m_payloadCount);
    m_payloads.insert(payloadId, new QByteArray(payload));
    m_callbacks.payloadArrived(payloadId);
}
