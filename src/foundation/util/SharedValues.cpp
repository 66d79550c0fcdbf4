#include "foundation/util/SharedValues.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "platform/core/Files.h"

#include <QFile>

QString MsgShow::ErrAnalysisServerData2Dic()
{
    return unknownErrorText;
}

QString SharedValues::getRCIMAppKey()
{
    return ZQConfig::RCIMAppKey();
}

QString SharedValues::getBaseURL()
{
    return ZQConfig::baseURL();
}

QString SharedValues::getNotificationChangeAvator()
{
    return NotificationChangeAvator;
}

QString SharedValues::getDefaultHeadImgUser()
{
    return defaultHeadImgUser;
}

QString localMediaPathForMessage(qint64 messageId, bool voice)
{
    const QString name =
        UserModel::shareManager().id + (voice ? "_Voice" : "_Img") + QString::number(messageId);
    return HelpCommon::getMsgPath(name, false);
}

QString copyBundlePlistToDocuments(const QString& name, const QString& extension)
{
    const QString file = '/' + name + '.' + extension;
    QString path = Files::documents() + file;
    if (QFile::exists(path)) {
        printLog(file + " already exits at path.");
        return path;
    }
    const auto bundled = Files::read(Files::bundled(name + ".plist"));
    if (!bundled) {
        printLog("GameData.plist not found. Please, make sure it is part of the bundle.");
    } else if (Files::write(path, *bundled)) {
        printLog("拷贝结果()");
        printLog("copy");
    }
    return path;
}
