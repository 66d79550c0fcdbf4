#include "account/Profile.h"

#include "core/Sandbox.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype shortestPassword = 6;
constexpr qsizetype longestPassword = 20;

bool isPassword(const QString& text)
{
    return text.size() >= shortestPassword && text.size() <= longestPassword;
}

bool isBound(const Member& member)
{
    return !member.record["identityCard"].toString().isEmpty();
}

Response bindHolder(Table& members, const Request& request, const Member& member)
{
    static const QRegularExpression identityNumber(R"(\A\d{17}[\dXx]\z)");
    const QString membership = "白金会员";
    if (!identityNumber.match(request["identityCard"]).hasMatch())
        return Response::refused(Refusal::BadInput, "身份证号码应为18位");
    if (request["name"].isEmpty() || request["phone"].isEmpty() || !isPassword(request["password"]))
        return Response::refused(Refusal::BadInput, "持卡人信息不完整");

    QJsonObject changes{{"membership", membership}, {"oldPs", false}};
    for (const char* key : {"name", "identityCard", "phone", "password"})
        changes[key] = request[key];
    members.update(member.id, changes);
    const QString greeting = request["name"] + "您好，欢迎加入澜星锦册。我是您的专属管家，随时听候吩咐。";
    return Response::ok(QJsonObject{{"msg", greeting}, {"membership", membership}});
}

Response editProfile(Table& members, const Request& request, const Member& member)
{
    if (member.record["name"] != request["name"] || member.record["identityCard"] != request["identityCard"])
        return Response::refused(Refusal::BadInput, "持卡人信息不得修改");

    QJsonObject changes;
    for (const char* key : {"nickname", "avatar", "phone", "email", "qq", "ttName", "ttPs"}) {
        if (request.fields.contains(key))
            changes[key] = request[key];
    }
    if (request.fields.contains("sex"))
        changes["sex"] = request["sex"].toInt();
    members.update(member.id, changes);
    return Response::ok();
}

Response changePassword(Table& members, const Request& request, const Member& member)
{
    if (member.record["password"] != request["oldPs"])
        return Response::refused(Refusal::BadPassword, "旧卡密错误");
    if (!isPassword(request["newPs"]))
        return Response::refused(Refusal::BadInput, "新卡密长度6-20位");
    members.update(member.id, {{"password", request["newPs"]}, {"oldPs", false}});
    return Response::ok();
}

} // namespace

void addProfile(Sandbox& sandbox)
{
    Table& members = sandbox.table("members");
    sandbox.api("/1.0/user/change", [&](const Request& request, const Member& member) {
        return isBound(member) ? editProfile(members, request, member) : bindHolder(members, request, member);
    });
    sandbox.api("/1.0/user/change/ps", std::bind_front(changePassword, std::ref(members)));
}
