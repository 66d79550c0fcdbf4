#include "platform/hosted/PaymentClient.h"

#include "platform/hosted/HostedPage.h"
#include "platform/hosted/WeChatKit.h"
#include "platform/web/WebEngine.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

struct Payment {
    QString chargeId;
    QPointer<HostedPage> cashier;
    PaymentClient::Completion completion;
};

Payment underWay;

/// The result goes first, so that a screen which refreshes on the return knows it by then.
void finish(const QString& result)
{
    const Payment payment = std::exchange(underWay, {});
    payment.completion(result);
    if (payment.cashier)
        payment.cashier->leave();
}

} // namespace

void PaymentClient::createPayment(const QJsonObject& charge, const QString& urlScheme,
                                  const Completion& completion)
{
    abandon();
    const QString id = charge["id"].toString();
    QUrl url(charge["cashierURL"].toString());
    if (id.isEmpty() || webOrigin(url).isEmpty()) {
        completion(fail);
        return;
    }
    QUrlQuery query(url);
    query.addQueryItem("scheme", urlScheme);
    url.setQuery(query);
    const Callback<> closed(qApp, [] { finish(cancel); });
    underWay = {id, HostedPage::open("收银台", url, {urlScheme, WeChatKit::appId()}, closed), completion};
}

bool PaymentClient::handleOpenURL(const QUrl& url, const Completion& completion)
{
    const QUrlQuery query(url);
    if (!underWay.cashier || query.queryItemValue("charge", QUrl::FullyDecoded) != underWay.chargeId)
        return false;
    const QString result = query.queryItemValue("result");
    if (result == success || result == cancel)
        underWay.completion = completion;
    finish(result);
    return true;
}

void PaymentClient::abandon()
{
    underWay.completion = {};
    finish({});
}
