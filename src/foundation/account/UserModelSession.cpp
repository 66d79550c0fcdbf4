#include "foundation/account/UserModel.h"

#include "foundation/account/SessionDelegate.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/R5Json.h"
#include "foundation/util/SharedValues.h"
#include "platform/chat/MessagingClient.h"
#include "platform/chat/PushClient.h"
#include "platform/core/BackOff.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Timer.h"
#include "platform/core/UserDefaults.h"
#include "platform/net/HttpTask.h"
#include "platform/net/Reachability.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>

namespace {

/// After each failure to reach a server, the sign-in by the stored token waits a few seconds at first and at
/// most a minute before it tries again by itself.
constexpr Clock::Duration firstTokenRetry = 4s;
constexpr Clock::Duration longestTokenRetry = 60s;

QPointer<QObject> currentSession;
QPointer<HttpTask> tokenSignIn; ///< The sign-in by the stored token that is under way.
Timer tokenRetry;
int tokenSignInFailures = 0; ///< In a row, for want of a server.

/// The receiver of a session's late answers. A sign-out destroys it, so none of them revives the session.
QObject* session()
{
    if (!currentSession)
        currentSession = new QObject(qApp);
    return currentSession;
}

void endSession()
{
    delete currentSession;
}

HttpTask* requestSignIn(const QString& path, const ApiParameters& parameters, const ApiSuccess& success,
                        const ApiFailure& failure, TopModel::Asker asker = TopModel::Asker::Member)
{
    const auto complete = [success, failure](const QJsonObject& reply) {
        if (UserModel::loginSuccess(reply))
            success(reply);
        else
            failure(TopModel::BadEnvelope, QString(""));
    };
    return TopModel::request(TopModel::Method::Post, parameters, path, {session(), complete}, failure, asker);
}

QVariantMap credentials(const QString& cardNum, const QString& psw)
{
    return {{"deviceId", Device::identifierForVendor()}, {"cardNum", cardNum}, {"password", psw}};
}

HttpTask* signInByToken(const ApiSuccess& success, const ApiFailure& failure, TopModel::Asker asker);

/// Signs in by the stored token again, unless a member is signed in or a sign-in by token is under way.
void retrySignInByToken(TopModel::Asker asker)
{
    if (!tokenSignIn && UserModel::awaitsLoginByToken())
        signInByToken({}, {}, asker);
}

/// A token sign-in that failed for want of a server is tried again as soon as there is a network.
void retryWhenTheNetworkReturns()
{
    [[maybe_unused]] static const auto watching =
        QObject::connect(&Reachability::shared(), &Reachability::statusChanged, qApp, [] {
            if (Reachability::shared().isReachable())
                retrySignInByToken(TopModel::Asker::Application);
        });
}

/// Unless the network's return or the member brings the next try first. A sign-out takes the session, and
/// with it the try.
void retryAfterBackOff()
{
    const auto wait = BackOff::wait(firstTokenRetry, longestTokenRetry, ++tokenSignInFailures);
    tokenRetry.startOnce(wait, {session(), [] { retrySignInByToken(TopModel::Asker::Application); }});
}

void stopRetryingSignInByToken()
{
    tokenRetry.stop();
    tokenSignInFailures = 0;
}

/// What the failure of a sign-in by the stored token says of the session.
void judgeTokenSignIn(int code)
{
    if (TopModel::isTransportFailure(code)) {
        retryAfterBackOff(); // The token may still be good.
        return;
    }
    stopRetryingSignInByToken();
    if (code >= TopModel::BadCode)
        UserDefaults::remove(DefaultsKey::signToken); // The server has refused it.
    else
        SessionDelegate::shared().loginOutUnexpected("请重新登陆"); // Its reply names no member.
}

HttpTask* signInByToken(const ApiSuccess& success, const ApiFailure& failure, TopModel::Asker asker)
{
    const auto judge = [failure](int code, const QString& text) {
        failure(code, text);
        judgeTokenSignIn(code);
    };
    retryWhenTheNetworkReturns();
    tokenSignIn = requestSignIn(apiPathUserTokenLogin, UserModel::unverisalProcess({}), success,
                                {session(), judge}, asker);
    return tokenSignIn;
}

void connectMessaging(const UserModel& member)
{
    const auto refused = [] {
        Clock::post({session(), [] { SessionDelegate::shared().loginOutUnexpected("请重新登陆"); }});
    };
    MessagingClient& client = MessagingClient::shared();
    client.initWithAppKey(ZQConfig::RCIMAppKey());
    // A sign-in elsewhere before the first success fails the connection; later the chat manager hears of it.
    client.connectWithToken(
        member.id, member.token,
        {{session(), UserModel::imConnectSuccess}, {session(), refused}, {session(), refused}});
}

/// The member's data, when it names a member and a session. A token or an id that arrives as a list or an
/// object would be mapped to its printed form, which names nobody.
std::optional<UserModel> memberOf(const QJsonValue& data)
{
    const bool named = data["id"].isString() || data["id"].isDouble();
    if (!named || !data["token"].isString())
        return std::nullopt;
    auto member = R5Json::modelFromDictionary<UserModel>(data);
    return member && !member->token.isEmpty() && !member->id.isEmpty() ? member : std::nullopt;
}

/// The unread counts outlive a sign-out, and are not for the next member on this device.
void claimUnreadCounts(const QString& memberId)
{
    const QString counted = UserDefaults::text(DefaultsKey::unreadMember);
    if (!counted.isEmpty() && counted != memberId) {
        for (const char* key : {DefaultsKey::unreadNormal, DefaultsKey::unreadManager})
            UserDefaults::setValue(key, qint64(0));
    }
    UserDefaults::setValue(DefaultsKey::unreadMember, memberId);
}

void presentBindingPage(const UserModel& member)
{
    using Page = SessionDelegate::BindingPage;
    if (member.name.isEmpty() || member.identityCard.isEmpty() || member.phone.isEmpty())
        SessionDelegate::shared().presentBindingPage(Page::Holder);
    else if (member.oldPs)
        SessionDelegate::shared().presentBindingPage(Page::Password);
}

} // namespace

HttpTask* UserModel::loginByPsw(const QString& cardNum, const QString& psw, const ApiSuccess& success,
                                const ApiFailure& failure)
{
    printLog(HelpCommon::getDeveicePlatform());
    return requestSignIn(apiPathUserLogin, specialProcess(credentials(cardNum, psw)), success, failure);
}

HttpTask* UserModel::loginByPswAndCode(const QString& cardNum, const QString& psw, const ApiSuccess& success,
                                       const QString& aCode, const ApiFailure& failure)
{
    QVariantMap parameters = credentials(cardNum, psw);
    parameters["code"] = aCode;
    return requestSignIn(apiPathUserCodeLogin, specialProcess(parameters), success, failure);
}

HttpTask* UserModel::loginByToken(const ApiSuccess& success, const ApiFailure& failure)
{
    return signInByToken(success, failure, Asker::Member);
}

void UserModel::retryLoginByToken()
{
    retrySignInByToken(Asker::Member);
}

bool UserModel::awaitsLoginByToken()
{
    return shareManager().token.isEmpty() && !lastSignToken().isEmpty();
}

bool UserModel::loginSuccess(const QJsonValue& reply)
{
    const auto member = memberOf(reply["data"]);
    if (!member) {
        StatusOverlay::showError(reply.isObject() ? unknownErrorText : "发送位置错误，请重新下载");
        return false;
    }
    endSession();
    stopRetryingSignInByToken();
    makeCurrent(*member);
    claimUnreadCounts(member->id);
    SessionDelegate::shared().adoptButlers(member->toUserIds);
    PushClient::shared().bindAlias(member->cardNum);
    Clock::post({session(), [] { SessionDelegate::shared().showMainViewController(); }});
    UserDefaults::setValue(DefaultsKey::signToken, member->token);
    UserDefaults::setValue(DefaultsKey::userId, member->id);
    connectMessaging(*member);
    NotificationCenter::post(NotificationSignedIn);
    return true;
}

void UserModel::imConnectSuccess(const QString& userId)
{
    printLog("登陆成功。当前登录的用户ID：" + userId);
    shareManager().idMine = userId;
    SessionDelegate::shared().startMessaging();
    Clock::post({session(), [] { NotificationCenter::post(NotificationRCIMLoginSuccess); }});
    presentBindingPage(shareManager());
}

void UserModel::loginOut()
{
    // Signed out already, as when the server refuses the sign-out itself, a new sign-in may be under way.
    if (!shareManager().token.isEmpty() || !lastSignToken().isEmpty())
        endSession();
    stopRetryingSignInByToken();
    SessionDelegate::shared().stopMessaging();
    loginFail();
    if (!shareManager().token.isEmpty())
        post(apiPathUserLogout, {}, {}, {});
    shareManager().resetData();
}

void UserModel::loginFail()
{
    for (const char* key : {DefaultsKey::signToken, DefaultsKey::userId, DefaultsKey::upToken})
        UserDefaults::remove(key);
}
