#pragma once

#include "foundation/api/TopModel.h"

/// Posted when a withdrawal request is over. Even one whose reply was lost may have moved the money.
inline constexpr auto NotificationWithdrawalOver = "NotificationWithdrawalOver";

namespace Withdrawal {

/// The success callback of a withdrawal request, which tells the member even if they have left the screen.
/// `over` follows the request whatever became of it.
ApiSuccess reporter(const Callback<>& accepted, const Callback<>& over);

} // namespace Withdrawal
