#include "purchase/Purchase.h"

#include "core/Sandbox.h"

void addPurchase(Sandbox& sandbox)
{
    const auto serve = [](const Request& request) {
        return Response::webPage(request.path.section('/', -1), {{"version", SILKORBIT_VERSION}});
    };
    sandbox.page("/1.0/build/onlineBuy.html", serve);
    sandbox.page("/1.0/build/success.html", serve);
    sandbox.web().route("/1.0/build/purchase.css", serve);
    sandbox.web().route("/1.0/build/bridge.js", serve);
}
