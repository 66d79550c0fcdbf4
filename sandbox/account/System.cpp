#include "account/System.h"

#include "core/Sandbox.h"

#include <QDateTime>

void addSystem(Sandbox& sandbox)
{
    sandbox.setSetting("storeURL", sandbox.web().origin() + "/store");
    sandbox.web().route("/store", [](const Request&) { return Response::webPage("store.html"); });

    sandbox.openApi("/1.0/system/start", [](const Request&) {
        return Response::ok(QJsonObject{{"showAd", 1}});
    });
    sandbox.openApi("/1.0/system/time",
                    [](const Request&) { return Response::ok(QDateTime::currentMSecsSinceEpoch()); });
    sandbox.openApi("/1.0/system/version", [](const Request&) {
        return Response::ok(QJsonObject{{"version", SILKORBIT_VERSION},
                                        {"title", "发现新版本"},
                                        {"content", "新版本已上线，欢迎更新。"}});
    });
}
