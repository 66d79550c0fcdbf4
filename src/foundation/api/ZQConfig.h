#pragma once

#include <QSizeF>
#include <QString>

// The deployment's addresses and keys, which come from the settings file.

namespace ZQConfig {

/// The API server's origin, without a closing "/".
QString baseURL();
QString RCIMAppKey();

} // namespace ZQConfig

/// Ends with "/", so a stored picture's address is this and its key.
QString imageHostURL();
QString pushAppId();
QString pushAppKey();
QString pushAppSecret();
QString mapSdkKey();
QString weChatAppId();

// API paths.

inline constexpr auto apiVersionPath = "/1.0";
inline constexpr auto apiPathSystemStart = "/system/start";
inline constexpr auto apiPathSystemTime = "/system/time";
inline constexpr auto apiPathSystemUpToken = "/system/upToken";
inline constexpr auto apiPathSystemVersion = "/system/version";
inline constexpr auto apiPathUserLogin = "/user/login";
inline constexpr auto apiPathUserCodeLogin = "/user/code/login";
inline constexpr auto apiPathUserTokenLogin = "/user/token/login";
inline constexpr auto apiPathUserCode = "/user/code";
inline constexpr auto apiPathUserChatObject = "/user/chat/object";
inline constexpr auto apiPathUserLogout = "/user/logout";
inline constexpr auto apiPathOrderCreateCharge = "/order/create/charge";
inline constexpr auto apiPathOrderDetail = "/order/detail";
inline constexpr auto apiPathOrderCashback = "/order/cashback";
inline constexpr auto apiPathCardCreateCharge = "/card/create/charge";
inline constexpr auto apiPathWalletTransfer = "/wallet/transfer";

/// The server refuses a password sign-in with this code when it wants a text-message code too.
inline constexpr int verifyCodeRequiredCode = 1022;

// Names on the notification centre.

inline constexpr auto PlayVoice = "PlayVoice";
inline constexpr auto ShowADChange = "ShowADChange";
inline constexpr auto NotificationUiUpdate = "NotificationUiUpdate";
inline constexpr auto NotificationHideMoreAction = "NotificationHideMoreAction";
inline constexpr auto NotificationSignedIn = "NotificationSignedIn";
inline constexpr auto NotificationRCIMLoginSuccess = "NotificationRCIMLoginSuccess";
inline constexpr auto NotificationChangeAvator = "NotificationChangeAvator";
inline constexpr auto NotificationApplicationWillEnterForeground =
    "NotificationApplicationWillEnterForeground";
inline constexpr auto NotificationNewMsg = "NotificationNewMsg";
inline constexpr auto NSNotificationNewMsgImg = "NSNotificationNewMsgImg";
inline constexpr auto NotificationBiggerImg = "NotificationBiggerImg";
inline constexpr auto NotificationChangeBulter = "NotificationChangeBulter";

/// The keys of the user defaults.
namespace DefaultsKey {

inline constexpr auto signToken = "UD_LastTimeSignToken";
inline constexpr auto userId = "QX_LastTimeLoginInUserId";
inline constexpr auto upToken = "QX_QiniuUpToken";
inline constexpr auto upTokenTime = "QX_QiniuUpTokenTime";
inline constexpr auto helloWords = "HelloWords";
/// The id of the member whom `helloWords` greets.
inline constexpr auto helloWordsMember = "HelloWordsUserId";
inline constexpr auto unreadManager = "msgnbUnreadManager";
inline constexpr auto unreadNormal = "msgnbUnreadNormal";
/// The id of the member whose messages `unreadManager` and `unreadNormal` count.
inline constexpr auto unreadMember = "msgnbUnreadUserId";
inline constexpr auto firstRun = "isFisrtLogin";
inline constexpr auto postponedVersion = "cancelButtonTitle";
inline constexpr auto defaultTargetList = "DefaultTargetList";

/// The keys whose values belong in the keychain.
QStringList secrets();

} // namespace DefaultsKey

// The push texts of messages that have no words of their own.

inline constexpr auto pushTextImageMsg = "您有一条图片消息";
inline constexpr auto pushTextVoiceMsg = "您有一条语音消息";
inline constexpr auto pushTextLocationMsg = "您有一条地址消息";

// Image and folder names.

inline constexpr auto imageCacheFolderName = "FileofImage";
inline constexpr auto defaultHeadImgUser = "headUser";
inline constexpr auto defaultHeadImgManager = "headManager";
inline constexpr auto brokenImageName = "broken";

// Sizes in points.

/// The size of a bubble that is still to be measured.
inline constexpr double msgSizeUnset = 0.0;
inline constexpr double msgInsetTop = 2.0;
inline constexpr double msgInsetLeft = 10.0;
inline constexpr double msgInsetBottom = 5.0;
inline constexpr double msgInsetRight = 15.0;

int screenWidth();
int screenHeight();
/// The largest picture in a chat bubble.
QSizeF imageBubbleMaxSize();
