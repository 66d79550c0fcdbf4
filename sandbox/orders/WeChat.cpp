#include "orders/WeChat.h"

#include "core/Random.h"
#include "core/Sandbox.h"

#include <QUrl>

namespace {

Response authorisationPage(Sandbox& sandbox, const Request& request)
{
    if (request["appid"] != weChatAppId || request["scope"] != "snsapi_userinfo")
        return Response::error(400, "参数错误");
    const QString code = Random::token();
    sandbox.table("weChatCodes").add({{"id", code}, {"used", false}});
    const QString returnURL =
        QString(weChatAppId) + "://oauth?state=" + request["state"].toUtf8().toPercentEncoding();
    return Response::webPage("wechat.html", {{"returnURL", returnURL}, {"code", code}});
}

Response bindAccount(Sandbox& sandbox, const Request& request, const Member& member)
{
    const auto code = sandbox.table("weChatCodes").find(request["code"]);
    if (!code || code->value("used").toBool())
        return Response::refused(Refusal::BadInput, "授权码无效");
    sandbox.table("weChatCodes").update(request["code"], {{"used", true}});
    sandbox.table("members").update(member.id, {{"weixinBind", true}});
    return Response::ok();
}

} // namespace

void addWeChat(Sandbox& sandbox)
{
    sandbox.setSetting("weChatAppId", weChatAppId);
    sandbox.setSetting("weChatAuthURL", sandbox.web().origin() + "/wechat/authorize");
    sandbox.web().route("/wechat/authorize", std::bind_front(authorisationPage, std::ref(sandbox)));
    sandbox.api("/1.0/user/weixin/oauth", std::bind_front(bindAccount, std::ref(sandbox)));
}
