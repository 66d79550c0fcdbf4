#pragma once

#include <QString>

/// What a service shows when a reply lacks the "data" that it expects.
inline constexpr auto unknownErrorText = "发生未知错误";
inline constexpr auto cannotSaveText = "无法保存，请检查存储空间";

namespace MsgShow {

QString ErrAnalysisServerData2Dic();

} // namespace MsgShow

namespace SharedValues {

QString getRCIMAppKey();
QString getBaseURL();
QString getNotificationChangeAvator();
QString getDefaultHeadImgUser();

} // namespace SharedValues

/// The current member's file for a chat picture or voice clip. The file itself need not exist.
QString localMediaPathForMessage(qint64 messageId, bool voice);

/// The path of the documents folder's copy of a bundled property list, which is made when it is missing.
QString copyBundlePlistToDocuments(const QString& name, const QString& extension);
