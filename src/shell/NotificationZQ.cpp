#include "shell/NotificationZQ.h"

#include "foundation/util/Json.h"

namespace {

bool isAbsentOrText(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull() || value.isString();
}

} // namespace

std::optional<NotificationZQ> NotificationZQ::read(const QJsonValue& payload)
{
    const bool typed = (payload["opType"].isUndefined() || Json::strictInteger(payload["opType"]))
                       && isAbsentOrText(payload["opId"]) && isAbsentOrText(payload["opParam"]);
    return payload.isObject() && typed ? std::optional(Json::record<NotificationZQ>(payload)) : std::nullopt;
}
