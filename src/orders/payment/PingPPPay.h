#pragma once

#include "foundation/api/TopModel.h"
#include "orders/payment/QXPaymentChannel.h"

#include <functional>

/// Turns the member's decision into a payment: asks for a charge, hands it to the payment client and reports
/// the result. A new payment ends the one before, of which nothing more is heard.
class PingPPPay : public TopModel {
public:
    static constexpr auto urlScheme = "lanxingjince";

    /// `success` and `failure` answer the charge request; the other three are the payment's results.
    static HttpTask* payOrder(const QString& orderId, QXPaymentChannel channel, const ApiSuccess& success,
                              const ApiFailure& failure, const Callback<>& paid, const Callback<>& cancelled,
                              const Callback<>& failed);
    /// The same for the JSON text of the card purchase page.
    static HttpTask* payCard(const QString& json, QXPaymentChannel channel, const ApiSuccess& success,
                             const ApiFailure& failure, const Callback<>& paid, const Callback<>& cancelled,
                             const Callback<>& failed);

    /// Runs the stored callback for a result of the payment client, and shows nothing.
    static void report(const QString& result);

    static inline Callback<> paySuccess;
    static inline Callback<> payCancel;
    static inline Callback<> payFail;

private:
    using ChargeRequest = std::function<HttpTask*(const ApiSuccess&, const ApiFailure&)>;

    static void storeResults(const Callback<>& paid, const Callback<>& cancelled, const Callback<>& failed);
    static HttpTask* charge(const ChargeRequest& send, const ApiSuccess& success, const ApiFailure& failure);
};
