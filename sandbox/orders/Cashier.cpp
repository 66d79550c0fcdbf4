#include "orders/Cashier.h"

#include "core/Random.h"
#include "core/Sandbox.h"
#include "orders/Orders.h"
#include "orders/WeChat.h"

namespace {

struct CardOffer {
    QString name;
    double price = 0;
};

const QMap<QString, CardOffer> cardOffers{{"platinum", {"澜星锦册白金卡", 3800}},
                                          {"black", {"澜星锦册黑金卡", 12800}}};
const QMap<QString, QString> channelNames{{"alipay", "支付宝支付"}, {"wx", "微信支付"}};

/// `charge` brings the "subject" and the "amount" in yuan.
Response issue(Sandbox& sandbox, const Request& request, QJsonObject charge)
{
    if (!channelNames.contains(request["channel"]))
        return Response::refused(Refusal::BadInput, "不支持该支付方式");
    const QString id = "ch_" + Random::token();
    charge["id"] = id;
    charge["channel"] = request["channel"];
    charge["cashierURL"] = sandbox.web().origin() + "/cashier?charge=" + id;
    return Response::ok(sandbox.table("charges").add(charge));
}

Response chargeOrder(Sandbox& sandbox, const Request& request, const Member& member)
{
    const auto order = Orders::find(sandbox, member, request["orderId"]);
    if (!order || !Orders::isPayable(*order))
        return Response::refused(Refusal::BadInput, "该订单无需支付");
    return issue(sandbox, request,
                 {{"orderId", order->value("id")},
                  {"subject", order->value("goodsName")},
                  {"amount", order->value("price")}});
}

Response chargeCard(Sandbox& sandbox, const Request& request)
{
    if (!cardOffers.contains(request["cardType"]) || request["name"].isEmpty() || request["phone"].isEmpty())
        return Response::refused(Refusal::BadInput, "请填写完整的购卡信息");
    const CardOffer card = cardOffers[request["cardType"]];
    return issue(sandbox, request,
                 {{"subject", card.name}, {"amount", card.price}, {"buyer", request["name"]}});
}

Response cashierPage(Sandbox& sandbox, const Request& request)
{
    const auto charge = sandbox.table("charges").find(request["charge"]);
    if (!charge)
        return Response::error(404, "No such charge");
    return Response::webPage("cashier.html",
                             {{"charge", request["charge"]},
                              {"scheme", request["scheme"]},
                              {"channel", charge->value("channel").toString()},
                              {"channelName", channelNames[charge->value("channel").toString()]},
                              {"subject", charge->value("subject").toString()},
                              {"amount", QString::number(charge->value("amount").toDouble(), 'f', 2)}});
}

/// A charge ends once, and an order that another charge has paid is not paid again.
QString settle(Sandbox& sandbox, const QJsonObject& charge, QString result)
{
    if (charge.contains("result"))
        return charge["result"].toString();
    if (const auto order = sandbox.table("orders").find(charge["orderId"]); order && result == "success") {
        if (Orders::isPayable(*order))
            Orders::markPaid(sandbox, *order);
        else
            result = "fail";
    }
    sandbox.table("charges").update(charge["id"], {{"result", result}});
    return result;
}

Response finish(Sandbox& sandbox, const Request& request)
{
    const auto charge = sandbox.table("charges").find(request["charge"]);
    if (!charge || !request.isPost)
        return Response::error(404, "No such charge");
    const QString target =
        charge->value("channel") == "wx" ? QString(weChatAppId) + "://pay" : request["scheme"] + "://safepay";
    const QString result = settle(sandbox, *charge, request["result"]);
    return Response::webPage("return.html",
                             {{"returnURL", target + "?charge=" + request["charge"] + "&result=" + result}});
}

} // namespace

void addCashier(Sandbox& sandbox)
{
    sandbox.api("/1.0/order/create/charge", std::bind_front(chargeOrder, std::ref(sandbox)));
    sandbox.openApi("/1.1/card/create/charge", std::bind_front(chargeCard, std::ref(sandbox)));
    sandbox.web().route("/cashier", std::bind_front(cashierPage, std::ref(sandbox)));
    sandbox.web().route("/cashier/finish", std::bind_front(finish, std::ref(sandbox)));
    sandbox.web().route("/hosted.css", [](const Request&) { return Response::webPage("hosted.css"); });
}
