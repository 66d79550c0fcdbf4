#pragma once

#include "platform/core/Callback.h"

#include <QUrl>

/// WeChat's authorisation, on the hosted page at `weChatAuthURL`.
/// The page returns to `<application id>://oauth` with the query fields "state", "errCode" and "code".
namespace WeChatKit {

enum ErrorCode { Authorised = 0, Failed = -1, Cancelled = -2, Refused = -4 };

struct AuthRequest {
    QString scope;
    QString state;
};

struct AuthResponse {
    int errCode = Failed;
    QString code;
    QString state;
};

void registerApp(const QString& appId);
QString appId();
/// Whether "weixin://" can be opened, which it can once the page's address is set.
bool isInstalled();

/// Does nothing unless WeChat is installed.
void send(const AuthRequest& request);
/// Whether the URL is an authorisation response. Anyone can make one, so the receiver must check its state.
bool handleOpenURL(const QUrl& url, const Callback<const AuthResponse&>& receiver);

} // namespace WeChatKit
