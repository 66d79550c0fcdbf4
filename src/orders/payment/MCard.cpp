#include "orders/payment/MCard.h"

#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"

HttpTask* MCard::getCharge(const QString& json, const QString& channel, const ApiSuccess& success,
                           const ApiFailure& failure)
{
    const QJsonValue form = HelpCommon::dictionaryWithJsonString(json);
    if (!form.isObject())
        return nullptr;
    QVariantMap fields = form.toObject().toVariantMap();
    fields["channel"] = channel;
    fields["deviceId"] = HelpCommon::getUUID();
    return request(Method::Post, specialProcess(fields), apiPathCardCreateCharge, success, failure);
}
