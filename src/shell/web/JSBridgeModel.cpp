#include "shell/web/JSBridgeModel.h"

#include "foundation/account/SessionDelegate.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/SystemVersion.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "orders/payment/PingPPPay.h"
#include "orders/payment/QMRVcOfPay.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/ui/Alert.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/web/WebView.h"
#include "shell/Pages.h"
#include "shell/web/WebViewController.h"

#include <QCoreApplication>

namespace {

constexpr auto resultDelay = 500ms;

/// All that a page's script sees of the bridge.
const QStringList JavaScriptNativeDelegate{"startNativeView", "showTip", "startH5View",
                                           "getUserInfo",     "buyCard", "dismiss"};

bool isForAnotherVersion(const QJsonObject& call)
{
    return call["version"].isString() && call["version"] != Device::applicationVersion();
}

} // namespace

JSBridgeModel::JSBridgeModel(WebViewController* controller)
    : QObject(controller)
    , m_controller(controller)
{
}

void JSBridgeModel::bind(WebView& view)
{
    view.setScriptObject({"app", JavaScriptNativeDelegate, WebViewController::programmeOrigins()},
                         {this, &JSBridgeModel::receive});
}

void JSBridgeModel::receive(ScriptCall& call)
{
    if (call.function == "getUserInfo")
        call.answer = getUserInfo();
    else
        Clock::post({this, [this, call] { perform(call.function, call.argument); }});
}

void JSBridgeModel::perform(const QString& function, const QString& argument)
{
    if (!m_controller->isInWindow())
        return;
    if (function == "dismiss") {
        dismiss();
        return;
    }
    const QJsonValue parsed = HelpCommon::dictionaryWithJsonString(argument);
    if (!parsed.isObject())
        return;
    const QJsonObject call = parsed.toObject();
    if (isForAnotherVersion(call))
        SystemVersion::showWhenNeed();
    else if (function == "startNativeView")
        startNativeView(call);
    else if (function == "showTip")
        showTip(call);
    else if (function == "startH5View")
        startH5View(call);
    else if (function == "buyCard")
        buyCard(call, argument);
}

QString JSBridgeModel::getUserInfo()
{
    const UserModel& member = UserModel::shareManager();
    return HelpCommon::objectToJsonString(QJsonObject{
        {"token", member.token},
        {"id", member.id},
        {"name", member.name},
        {"cardNum", member.cardNum},
        {"email", member.email},
        {"identityCard", member.identityCard},
        {"phone", member.phone},
        {"qq", member.qq},
        {"nickname", member.nickname},
        {"avatar", member.avatar()},
        {"sex", member.sex},
    });
}

void JSBridgeModel::startNativeView(const QJsonObject& call)
{
    const auto page = Pages::named(call["native"].toString());
    if (page == TypeOfPage::Login)
        SessionDelegate::shared().loginOutUnexpected("重新登录");
    else if (page)
        Pages::present(*page, Json::strictInteger(call["orderId"]));
}

void JSBridgeModel::showTip(const QJsonObject& call)
{
    Alert::show("提示", call["content"].toString(), {"ok"});
}

void JSBridgeModel::startH5View(const QJsonObject& call)
{
    if (!call["url"].isString())
        return;
    optitle = call["title"].isString() ? std::optional(call["title"].toString()) : std::nullopt;
    m_controller->push(new WebViewController(WebViewController::addressFrom(call["url"].toString())));
}

void JSBridgeModel::dismiss()
{
    if (auto* presenter = m_controller->presentingViewController())
        presenter->dismiss();
}

void JSBridgeModel::buyCard(const QJsonObject& call, const QString& json)
{
    if (!call["total"].isDouble())
        return;
    if (m_aQMRVcOfPay)
        m_aQMRVcOfPay->remove();
    m_cardJson = json;
    m_aQMRVcOfPay = new QMRVcOfPay(call["total"].toDouble());
    m_aQMRVcOfPay->setDelegate(this);
    m_aQMRVcOfPay->present();
}

void JSBridgeModel::pay(double /*amount*/, QXPaymentChannel channel)
{
    // The server prices the purchase from its form. A cancellation is told even when the page has closed.
    const Callback<> paid(this, [this] {
        Clock::after(resultDelay, {this, &JSBridgeModel::showSuccessPay});
    });
    const Callback<> cancelled(qApp, [] { Clock::after(resultDelay, {qApp, showCancelPay}); });
    const Callback<> failed(qApp, [] { printLog("支付失败"); });
    PingPPPay::payCard(m_cardJson, channel, {qApp, [] { printLog("获取支付凭证成功"); }}, {}, paid, cancelled,
                       failed);
}

void JSBridgeModel::showSuccessPay()
{
    // Back to this page and no further, or the result would go with it.
    if (auto* navigation = m_controller->navigationController())
        navigation->popToViewController(
            m_controller->tabBarController() ? navigation->viewControllers().first() : m_controller);
    m_controller->url = WebViewController::programmePage("success.html");
    m_controller->startLoad();
}

void JSBridgeModel::showCancelPay()
{
    StatusOverlay::showInfo("支付取消");
}
