#include "orders/payment/PingPPPay.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "orders/payment/MCard.h"
#include "platform/hosted/PaymentClient.h"
#include "platform/net/HttpTask.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>

namespace {

constexpr auto failureText = "支付异常，稍后再试";

/// The payment whose callbacks are stored.
quint64 latestPayment = 0;

void reportAndShow(const QString& result)
{
    PingPPPay::report(result);
    if (result == PaymentClient::cancel)
        StatusOverlay::showError("支付被取消");
    else if (result != PaymentClient::success)
        StatusOverlay::showError(failureText);
}

void handOff(const QJsonValue& charge)
{
    if (charge.isObject())
        PaymentClient::createPayment(charge.toObject(), PingPPPay::urlScheme, {qApp, reportAndShow});
    else
        StatusOverlay::showError(failureText);
}

} // namespace

HttpTask* PingPPPay::payOrder(const QString& orderId, QXPaymentChannel channel, const ApiSuccess& success,
                              const ApiFailure& failure, const Callback<>& paid, const Callback<>& cancelled,
                              const Callback<>& failed)
{
    storeResults(paid, cancelled, failed);
    const ApiParameters parameters{{"orderId", orderId}, {"channel", rawValue(channel)}};
    return charge(std::bind_front(post, apiPathOrderCreateCharge, parameters), success, failure);
}

HttpTask* PingPPPay::payCard(const QString& json, QXPaymentChannel channel, const ApiSuccess& success,
                             const ApiFailure& failure, const Callback<>& paid, const Callback<>& cancelled,
                             const Callback<>& failed)
{
    storeResults(paid, cancelled, failed);
    return charge(std::bind_front(MCard::getCharge, json, rawValue(channel)), success, failure);
}

void PingPPPay::report(const QString& result)
{
    if (result == PaymentClient::success)
        paySuccess();
    else if (result == PaymentClient::cancel)
        payCancel();
    else
        payFail();
}

void PingPPPay::storeResults(const Callback<>& paid, const Callback<>& cancelled, const Callback<>& failed)
{
    PaymentClient::abandon();
    ++latestPayment;
    paySuccess = paid;
    payCancel = cancelled;
    payFail = failed;
}

HttpTask* PingPPPay::charge(const ChargeRequest& send, const ApiSuccess& success, const ApiFailure& failure)
{
    // Only the spinner: the request may just have put its error text in its place.
    const auto stopSpinner = [payment = latestPayment] {
        if (payment == latestPayment)
            StatusOverlay::dismissSpinner();
    };
    const auto charged = [payment = latestPayment, payer = UserModel::shareManager().id,
                          success](const QJsonObject& reply) {
        if (payment != latestPayment)
            return; // Its result would run the callbacks of a later payment.
        StatusOverlay::dismissSpinner();
        if (!payer.isEmpty() && payer != UserModel::shareManager().id)
            return; // The cashier would open for whoever has the device now.
        success(reply);
        handOff(reply["data"]);
    };
    const auto refused = [stopSpinner, failure](int code, const QString& text) {
        stopSpinner();
        failure(code, text);
    };

    StatusOverlay::showSpinner();
    HttpTask* task = send({qApp, charged}, {qApp, refused});
    if (task) // Some replies reach neither callback.
        QObject::connect(task, &QObject::destroyed, &StatusOverlay::shared(), stopSpinner);
    else
        StatusOverlay::showError(failureText);
    return task;
}
