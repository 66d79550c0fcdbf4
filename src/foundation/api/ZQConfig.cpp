#include "foundation/api/ZQConfig.h"

#include "platform/core/Settings.h"
#include "platform/ui/Screen.h"

QString ZQConfig::baseURL()
{
    return Settings::current().baseURL;
}

QString ZQConfig::RCIMAppKey()
{
    return Settings::current().RCIMAppKey;
}

QString imageHostURL()
{
    return Settings::current().imageHostURL;
}

QString pushAppId()
{
    return Settings::current().pushAppId;
}

QString pushAppKey()
{
    return Settings::current().pushAppKey;
}

QString pushAppSecret()
{
    return Settings::current().pushAppSecret;
}

QString mapSdkKey()
{
    return Settings::current().mapSdkKey;
}

QString weChatAppId()
{
    return Settings::current().weChatAppId;
}

QStringList DefaultsKey::secrets()
{
    return {signToken, upToken};
}

int screenWidth()
{
    return Screen::width();
}

int screenHeight()
{
    return Screen::height();
}

QSizeF imageBubbleMaxSize()
{
    return {0.7 * screenWidth(), 0.4 * screenWidth()};
}
