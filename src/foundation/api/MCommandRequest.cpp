#include "foundation/api/MCommandRequest.h"

#include "foundation/api/MUi.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/R5Json.h"
#include "foundation/util/SharedValues.h"
#include "platform/core/Device.h"
#include "platform/net/Reachability.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>

namespace {

QString networkText()
{
    constexpr std::array texts{"Unknown", "NotReachable", "WWAN", "WiFi"};
    return texts.at(static_cast<int>(Reachability::shared().status()) + 1);
}

void adoptSettings(const QJsonValue& data)
{
    if (data.isObject())
        MUi::resetShareMMenus(*R5Json::modelFromDictionary<MUi>(data));
    else
        StatusOverlay::showError(unknownErrorText);
}

} // namespace

HttpTask* MCommandRequest::getSystemTime(const ApiSuccess& success, const ApiFailure& failure)
{
    return request(Method::Get, unverisalProcess({}), apiPathSystemTime, success, failure);
}

HttpTask* MCommandRequest::getSystemUpToken(const ApiSuccess& success, const ApiFailure& failure)
{
    return post(apiPathSystemUpToken, {}, success, failure);
}

HttpTask* MCommandRequest::applicationStart(const ApiSuccess& success, const ApiFailure& failure)
{
    const QVariantMap report{
        {"deviceId", HelpCommon::getUUID()},
        {"deviceType", Device::model()},
        {"os", "iOS"},
        {"osVersion", Device::systemVersion()},
        {"net", networkText()},
        {"appVersion", Device::applicationVersion()},
    };
    const auto reported = [success](const QJsonObject& reply) {
        adoptSettings(reply["data"]);
        success(reply);
    };
    return request(Method::Post, specialProcess(report), apiPathSystemStart, {qApp, reported}, failure);
}

HttpTask* MCommandRequest::getCode(const QString& cardNum, const QString& psw, const ApiSuccess& success,
                                   const ApiFailure& failure)
{
    const QVariantMap parameters{
        {"deviceId", Device::identifierForVendor()}, {"cardNum", cardNum}, {"password", psw}};
    return request(Method::Post, specialProcess(parameters), apiPathUserCode, success, failure);
}

HttpTask* MCommandRequest::getSystemVersion(const ApiSuccess& success, const ApiFailure& failure)
{
    return post(apiPathSystemVersion, {}, success, failure);
}
