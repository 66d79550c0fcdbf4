#include "account/SignIn.h"

#include "core/Random.h"
#include "core/Sandbox.h"
#include "core/Terminal.h"

#include <QJsonArray>

namespace {

QJsonArray butlersOf(Sandbox& sandbox, const Member& member)
{
    QJsonArray butlers;
    for (const QJsonValue id : member.record["butlers"].toArray()) {
        QJsonObject butler = sandbox.table("staff").find(id).value_or(QJsonObject());
        butler.insert("targetId", butler.take("id"));
        butlers += butler;
    }
    return butlers;
}

/// The member's record as the application may see it.
Response describe(Sandbox& sandbox, const Member& member)
{
    QJsonObject record = *sandbox.table("members").find(member.id);
    for (const char* key : {"password", "needsCode", "code", "butlers", "note"})
        record.remove(key);
    record["toUserIds"] = butlersOf(sandbox, member);
    return Response::ok(record);
}

/// A new session replaces the one before, on whichever device that was.
Response beginSession(Sandbox& sandbox, const Member& member)
{
    sandbox.setToken(member.id, Random::token());
    return describe(sandbox, member);
}

Response sendCode(Sandbox& sandbox, const Request& request, const Member& member)
{
    const QString code = Random::sixDigits();
    sandbox.table("members").update(member.id, {{"code", code}});
    Terminal::print(QString("Text-message code for card %1: %2").arg(request["cardNum"], code));
    return Response::ok();
}

/// The refusal that asks for a code also sends one: the application counts down from then on.
Response signInByPassword(Sandbox& sandbox, const Request& request, const Member& member)
{
    if (!member.record["needsCode"].toBool())
        return beginSession(sandbox, member);
    sendCode(sandbox, request, member);
    return Response::refused(Refusal::CodeRequired, "请输入短信验证码");
}

Response signInByCode(Sandbox& sandbox, const Request& request, const Member& member)
{
    if (request["code"].isEmpty() || member.record["code"] != request["code"])
        return Response::refused(Refusal::BadInput, "验证码错误");
    sandbox.table("members").update(member.id, {{"code", ""}});
    return beginSession(sandbox, member);
}

/// An API path that takes "cardNum" and "password" in place of a token.
void addCardApi(Sandbox& sandbox, const QString& path,
                Response (*handler)(Sandbox&, const Request&, const Member&))
{
    sandbox.openApi(path, [&sandbox, handler](const Request& request) {
        const auto card = sandbox.table("members").first("cardNum", request["cardNum"]);
        if (!card || card->value("password") != request["password"])
            return Response::refused(Refusal::BadPassword, "卡号或卡密错误");
        return handler(sandbox, request, {card->value("id").toString(), *card});
    });
}

/// Succeeds for a session that has already ended, too.
Response signOut(Sandbox& sandbox, const Request& request)
{
    if (const auto member = sandbox.memberOf(request))
        sandbox.setToken(member->id, {});
    return Response::ok();
}

void printCards(const Table& members)
{
    Terminal::print("Demo cards (number, password):");
    for (const QJsonObject& card : members.all()) {
        Terminal::print(
            QString("  %1  %2  %3")
                .arg(card["cardNum"].toString(), card["password"].toString(), card["note"].toString()));
    }
}

} // namespace

void addSignIn(Sandbox& sandbox)
{
    addCardApi(sandbox, "/1.0/user/login", signInByPassword);
    addCardApi(sandbox, "/1.0/user/code", sendCode);
    addCardApi(sandbox, "/1.0/user/code/login", signInByCode);
    sandbox.openApi("/1.0/user/logout", std::bind_front(signOut, std::ref(sandbox)));

    for (const char* path : {"/1.0/user/token/login", "/1.0/user/info"})
        sandbox.api(path, [&](const Request&, const Member& member) { return describe(sandbox, member); });
    sandbox.api("/1.0/user/chat/object", [&](const Request&, const Member& member) {
        return Response::ok(butlersOf(sandbox, member));
    });

    QObject::connect(&sandbox, &Sandbox::ready, [&] { printCards(sandbox.table("members")); });
}
