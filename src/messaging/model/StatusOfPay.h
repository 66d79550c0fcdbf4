#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <optional>

/// The state of a service order. The values are the server's codes, gaps included.
enum class StatusOfPay {
    WaitedPay = 0,
    FinishPaid = 2,
    FailedPay = 3,
    Refound = 4,
    Dispatched = 5,
    Experied = 9,
};

constexpr std::optional<StatusOfPay> statusOfPayFrom(qint64 rawValue)
{
    using enum StatusOfPay;
    for (const StatusOfPay status : {WaitedPay, FinishPaid, FailedPay, Refound, Dispatched, Experied}) {
        if (qint64(status) == rawValue)
            return status;
    }
    return std::nullopt;
}
