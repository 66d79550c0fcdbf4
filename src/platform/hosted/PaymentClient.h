#pragma once

#include "platform/core/Callback.h"

#include <QJsonObject>
#include <QUrl>

/// Has a charge paid on its hosted cashier page, and reports the result of that charge alone, once.
///
/// A charge holds its "id" and its "cashierURL". The cashier returns to `<scheme>://safepay` or to
/// `<WeChat application id>://pay`, with the query fields "charge" and "result".
namespace PaymentClient {

inline constexpr auto success = "success";
inline constexpr auto cancel = "cancel";
inline constexpr auto fail = "fail";

using Completion = Callback<const QString&>;

/// `completion` gets what the client has to tell by itself: that the member closed the cashier, and every
/// failure.
void createPayment(const QJsonObject& charge, const QString& urlScheme, const Completion& completion);
/// `completion` gets a success or a cancellation that the cashier reports.
/// False, and nothing happens, unless the URL is about the charge under way.
bool handleOpenURL(const QUrl& url, const Completion& completion);
/// Closes the cashier of the charge under way, if any, and reports nothing of it.
void abandon();

} // namespace PaymentClient
