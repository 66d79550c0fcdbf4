#include "member/feedback/ZQComModel.h"

#include "foundation/util/Json.h"
#include "platform/core/Clock.h"

namespace {

constexpr qint64 memberSource = 2;

} // namespace

ZQComModel ZQComModel::fromJson(const QJsonValue& object)
{
    const QJsonValue created = object["created"];
    const bool isDated = created.isDouble() || Json::integer(created) != 0;
    return {.content = object["content"].toString(),
            .created = isDated ? std::optional<double>(Json::integer(created)) : std::nullopt,
            .ID = Json::integer(object["id"]),
            .name = object["name"].toString(),
            .nickname = Json::integer(object["nickname"]),
            .source = Json::integer(object["source"]),
            .userId = Json::integer(object["userId"]),
            .workNo = Json::integer(object["workNo"])};
}

ZQComModel ZQComModel::written(const QString& content)
{
    return {.content = content, .created = Clock::now().toMSecsSinceEpoch(), .source = memberSource};
}
