#include "foundation/api/ZQConfig.h"
#include "member/profile/OAuthManager.h"
#include "orders/payment/PingPPPay.h"
#include "platform/hosted/PaymentClient.h"
#include "platform/hosted/WeChatKit.h"
#include "shell/AppDelegate.h"

namespace {

bool isPaymentReturn(const QString& text)
{
    // A URL writes its scheme in lower case.
    return text.contains(QString(PingPPPay::urlScheme) + "://safepay")
           || (!weChatAppId().isEmpty() && text.contains(weChatAppId().toLower() + "://pay"));
}

} // namespace

bool AppDelegate::openURL(const QUrl& url)
{
    if (isPaymentReturn(url.toString()))
        return PaymentClient::handleOpenURL(url,
                                            {this, [](const QString& result) { PingPPPay::report(result); }});
    OAuthManager::handelOpenURL(url);
    return handleOpenURL(url);
}

bool AppDelegate::handleOpenURL(const QUrl& url)
{
    return WeChatKit::handleOpenURL(url, {});
}
