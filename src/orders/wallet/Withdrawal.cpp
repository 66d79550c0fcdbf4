#include "orders/wallet/Withdrawal.h"

#include "foundation/api/RequestEnd.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

/// Whether the code is the server's own rather than one that the request base gives for a reply it lacks.
bool isServersCode(int code)
{
    constexpr std::array ownCodes{TopModel::BadCode, TopModel::NoResponse, TopModel::NoBody,
                                  TopModel::BadEnvelope, TopModel::BadJson};
    return std::ranges::count(ownCodes, code) == 0;
}

} // namespace

ApiSuccess Withdrawal::reporter(const Callback<>& accepted)
{
    const auto announce = [] { NotificationCenter::post(NotificationWithdrawalOver); };
    const auto report = [accepted, end = atRequestEnd({qApp, announce})] {
        StatusOverlay::showInfo("提现成功");
        accepted();
    };
    return {qApp, report};
}

ApiFailure Withdrawal::refusal(const Callback<int>& refused)
{
    const auto judge = [refused](int code, const QString&) {
        if (isServersCode(code))
            refused(code);
    };
    return {qApp, judge};
}
