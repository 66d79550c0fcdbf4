#include "member/profile/OAuthManager.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQServiceBridge.h"
#include "foundation/util/HelpCommon.h"
#include "platform/ui/StatusOverlay.h"

#include <QUuid>

OAuthManager& OAuthManager::sharedManager()
{
    static OAuthManager manager;
    return manager;
}

void OAuthManager::requestAuthorisation()
{
    if (!WeChatKit::isInstalled()) {
        StatusOverlay::showError("暂未安装微信");
        return;
    }
    // A state that could be guessed would let a crafted URL bind a stranger's account to the wallet.
    const QString state = "QuillHarbour" + QUuid::createUuid().toString(QUuid::Id128);
    sharedManager().m_openRequests.insert(state, UserModel::shareManager().id);
    WeChatKit::send({"snsapi_userinfo", state});
}

bool OAuthManager::handelOpenURL(const QUrl& url)
{
    return WeChatKit::handleOpenURL(url, {&sharedManager(), &OAuthManager::onResp});
}

void OAuthManager::queryWeChatAccessTokenWithCode(const QString& code)
{
    const auto failure = [](int failureCode, const QString&) {
        printLog(QString::number(failureCode));
        StatusOverlay::showError("授权失败");
    };
    ZQServiceBridge::bandingWeChat({{"code", code}},
                                   {this, [this, id = UserModel::shareManager().id] { didBind(id); }},
                                   {this, failure});
}

void OAuthManager::onResp(const WeChatKit::AuthResponse& response)
{
    if (!m_openRequests.contains(response.state)
        || m_openRequests.take(response.state) != UserModel::shareManager().id)
        return;
    if (response.errCode == WeChatKit::Authorised) {
        queryWeChatAccessTokenWithCode(response.code);
    } else if (response.errCode == WeChatKit::Refused) {
        printLog("用户拒绝授权");
        StatusOverlay::showInfo("用户拒绝授权");
    } else if (response.errCode == WeChatKit::Cancelled) {
        printLog("用户取消");
        StatusOverlay::showInfo("已取消授权");
    }
}

void OAuthManager::didBind(const QString& memberId) const
{
    if (UserModel::shareManager().id != memberId)
        return;
    UserModel::shareManager().weixinBind = true;
    backWeixinValue(boundValue);
}
