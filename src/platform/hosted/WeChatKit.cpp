#include "platform/hosted/WeChatKit.h"

#include "platform/core/Settings.h"
#include "platform/hosted/HostedPage.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

QString registeredId;
QString shownState;
QPointer<HostedPage> shownPage;

void reportCancellation(const QString& state)
{
    QUrl url(registeredId + "://oauth");
    url.setQuery(QUrlQuery{{"state", state}, {"errCode", QString::number(WeChatKit::Cancelled)}});
    Application::shared().receiveURL(url);
}

WeChatKit::AuthResponse responseIn(const QUrlQuery& query)
{
    bool isNumber = false;
    const int errCode = query.queryItemValue("errCode").toInt(&isNumber);
    return {isNumber ? errCode : WeChatKit::Failed, query.queryItemValue("code", QUrl::FullyDecoded),
            query.queryItemValue("state", QUrl::FullyDecoded)};
}

} // namespace

void WeChatKit::registerApp(const QString& appId)
{
    registeredId = appId;
}

QString WeChatKit::appId()
{
    return registeredId;
}

bool WeChatKit::isInstalled()
{
    return !Settings::current().weChatAuthURL.isEmpty();
}

void WeChatKit::send(const AuthRequest& request)
{
    if (!isInstalled())
        return;
    if (shownPage)
        shownPage->leave();
    QUrl url(Settings::current().weChatAuthURL);
    QUrlQuery query(url);
    query.addQueryItem("appid", registeredId);
    query.addQueryItem("scope", request.scope);
    query.addQueryItem("state", request.state);
    url.setQuery(query);
    shownState = request.state;
    shownPage = HostedPage::open("微信授权", url, {registeredId},
                                 {qApp, [request] { reportCancellation(request.state); }});
}

bool WeChatKit::handleOpenURL(const QUrl& url, const Callback<const AuthResponse&>& receiver)
{
    if (registeredId.isEmpty() || url.scheme() != registeredId.toLower() || url.host() != "oauth")
        return false;
    const AuthResponse response = responseIn(QUrlQuery(url));
    if (shownPage && response.state == shownState)
        shownPage->leave();
    receiver(response);
    return true;
}
