#include "orders/wallet/Withdrawal.h"

#include "foundation/api/RequestEnd.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>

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
        if (TopModel::isServersCode(code))
            refused(code);
    };
    return {qApp, judge};
}
