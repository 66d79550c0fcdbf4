#include "foundation/api/SystemVersion.h"

#include "foundation/api/MCommandRequest.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "foundation/util/UserDefaultsUtils.h"
#include "platform/core/Device.h"
#include "platform/core/Settings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>

void SystemVersion::show()
{
    if (!std::exchange(showed, true))
        MCommandRequest::getSystemVersion({qApp, checkVersionReply}, {});
}

void SystemVersion::showWhenNeed()
{
    prompt("下载新版本后才能使用该功能", {}, "");
}

void SystemVersion::checkVersionReply(const QJsonObject& reply)
{
    const QJsonValue data = reply["data"];
    const QString version = Json::text(data["version"]);
    const bool postponed = UserDefaultsUtils::valueForKey(DefaultsKey::postponedVersion) == QVariant(version);
    if (data.isObject() && version != Device::applicationVersion() && !postponed)
        prompt(Json::text(data["title"]), Json::text(data["content"]), version);
}

void SystemVersion::prompt(const QString& title, const QString& content, const QString& version)
{
    const auto chosen = [version](int button) {
        if (button == 0) {
            UserDefaultsUtils::saveValue(version, DefaultsKey::postponedVersion);
            return;
        }
        printLog("去更新");
        Application::openURL(Settings::current().storeURL);
    };
    Alert::show(title, content, {"下次再说", "去更新"}, {qApp, chosen});
}
