#pragma once

#include <QString>

#include <optional>

enum class QXPaymentChannel { Alipay, WX };

/// The "channel" of a charge request.
inline QString rawValue(QXPaymentChannel channel)
{
    return channel == QXPaymentChannel::Alipay ? "alipay" : "wx";
}

inline std::optional<QXPaymentChannel> paymentChannelFrom(const QString& text)
{
    for (const auto channel : {QXPaymentChannel::Alipay, QXPaymentChannel::WX}) {
        if (rawValue(channel) == text)
            return channel;
    }
    return std::nullopt;
}
