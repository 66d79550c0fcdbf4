#pragma once

#include "foundation/api/TopModel.h"

/// Posted when a withdrawal request is over. Even one whose reply was lost may have moved the money.
inline constexpr auto NotificationWithdrawalOver = "NotificationWithdrawalOver";

namespace Withdrawal {

/// The success callback of a withdrawal request, which tells the member even if they have left the screen.
ApiSuccess reporter(const Callback<>& accepted);
/// The failure callback of a withdrawal request. `refused` gets the server's code only when the server has
/// refused the withdrawal, the one outcome after which it may be offered again: after no reply, or one that
/// cannot be read, the money may have moved.
ApiFailure refusal(const Callback<int>& refused);

} // namespace Withdrawal
