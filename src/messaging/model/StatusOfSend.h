#pragma once

#include <QtGlobal>

#include <optional>

/// The send state of a chat message. A received message is `success`.
enum class StatusOfSend { success = 0, fail = 1, sending = 2 };

constexpr std::optional<StatusOfSend> statusOfSendFrom(qint64 rawValue)
{
    if (rawValue < qint64(StatusOfSend::success) || rawValue > qint64(StatusOfSend::sending))
        return std::nullopt;
    return StatusOfSend(rawValue);
}
