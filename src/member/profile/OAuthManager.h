#pragma once

#include "platform/hosted/WeChatKit.h"

#include <QHash>

/// Binds a WeChat account to the membership.
class OAuthManager : public QObject {
public:
    /// What `backWeixinValue` gets after a successful binding.
    static constexpr auto boundValue = "0001";

    static OAuthManager& sharedManager();

    /// Starts a binding, or says that WeChat is not installed.
    static void requestAuthorisation();
    /// Whether the URL was WeChat's.
    static bool handelOpenURL(const QUrl& url);

    void queryWeChatAccessTokenWithCode(const QString& code);

    Callback<const QString&> backWeixinValue;

private:
    OAuthManager() = default;

    void onResp(const WeChatKit::AuthResponse& response);
    void didBind(const QString& memberId) const;

    /// The member who made each open request, by its state.
    QHash<QString, QString> m_openRequests;
};
