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
    SystemVersion().prompt("下载新版本后才能使用该功能");
}

void SystemVersion::checkVersionReply(const QJsonObject& reply)
{
    const auto offer = Json::record<SystemVersion>(reply["data"]);
    const bool postponed =
        UserDefaultsUtils::valueForKey(DefaultsKey::postponedVersion) == QVariant(offer.version);
    if (reply["data"].isObject() && offer.version != Device::applicationVersion() && !postponed)
        offer.prompt(offer.title);
}

void SystemVersion::prompt(const QString& heading) const
{
    Alert::show(heading, content, {"下次再说", "去更新"},
                {qApp, std::bind_front(&SystemVersion::alertView, *this)});
}

void SystemVersion::alertView(int clickedButtonAtIndex) const
{
    if (clickedButtonAtIndex == 0) {
        UserDefaultsUtils::saveValue(version, DefaultsKey::postponedVersion);
        return;
    }
    printLog("去更新");
    Application::openURL(Settings::current().storeURL);
}
