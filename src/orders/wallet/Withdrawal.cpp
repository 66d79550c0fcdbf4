#include "orders/wallet/Withdrawal.h"

#include "foundation/api/RequestEnd.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>

ApiSuccess Withdrawal::reporter(const Callback<>& accepted, const Callback<>& over)
{
    const auto announce = [over] {
        NotificationCenter::post(NotificationWithdrawalOver);
        over();
    };
    const auto report = [accepted, end = atRequestEnd({qApp, announce})] {
        StatusOverlay::showInfo("提现成功");
        accepted();
    };
    return {qApp, report};
}
