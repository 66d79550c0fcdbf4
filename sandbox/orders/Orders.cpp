#include "orders/Orders.h"

#include "core/Sandbox.h"
#include "orders/Wallet.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

namespace {

enum CashBack { Processing = 0, Claimable = 1, Claimed = 2 };

constexpr int payOnDelivery = -1;
constexpr int pictureSide = 72;

/// The data file gives the period of use in hours from the order's creation, so that it stays plausible.
QString periodText(const QJsonObject& order, const QString& key, int offsetHours)
{
    if (!order.contains(key))
        return "";
    return Wallet::createdAt(order)
        .addSecs((offsetHours + order[key].toInt()) * 3600)
        .toString("yyyy-MM-dd HH:00");
}

QJsonObject described(const QJsonObject& order)
{
    QJsonObject result = order;
    result["created"] = Wallet::createdText(order);
    result["cashback"] = order.contains("cashbackPrice");
    result["useStartTime"] = periodText(order, "useInHours", 0);
    result["useEndTime"] = periodText(order, "useForHours", order["useInHours"].toInt());
    return result;
}

Response list(Sandbox& sandbox, const Request& request, const Member& member)
{
    QList<QJsonObject> orders = sandbox.table("orders").where("userId", member.id);
    std::ranges::transform(orders, orders.begin(), described);
    return Response::page(orders, request["pageNum"]);
}

Response detail(Sandbox& sandbox, const Request& request, const Member& member)
{
    const auto order = Orders::find(sandbox, member, request["id"]);
    if (!order)
        return Response::refused(Refusal::NotFound, "订单不存在");
    QJsonObject result = described(*order);
    result["phone"] = member.record["phone"];
    return Response::ok(result);
}

Response claimCashBack(Sandbox& sandbox, const Request& request, const Member& member)
{
    const auto order = Orders::find(sandbox, member, request["id"]);
    if (!order || order->value("status") != Orders::Paid || order->value("cashbackStatus") != Claimable)
        return Response::refused(Refusal::BadInput, "该订单当前不可返现");
    sandbox.table("orders").update(request["id"], {{"cashbackStatus", Claimed}});
    Wallet::record(sandbox, member.id, Wallet::CashBack, order->value("cashbackPrice").toDouble());
    return Response::ok();
}

Response picture(const QString& file)
{
    QImage image(pictureSide, pictureSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(file).render(&painter);
    painter.end();
    return Response::png(image);
}

} // namespace

std::optional<QJsonObject> Orders::find(Sandbox& sandbox, const Member& member, const QString& id)
{
    const auto order = sandbox.table("orders").find(id);
    return order && order->value("userId") == member.id ? order : std::nullopt;
}

bool Orders::isPayable(const QJsonObject& order)
{
    return order["status"] == Unpaid && order["payType"] != payOnDelivery;
}

void Orders::markPaid(Sandbox& sandbox, const QJsonObject& order)
{
    const int cashBack = order.contains("cashbackPrice") ? Claimable : Processing;
    sandbox.table("orders").update(order["id"], {{"status", Paid}, {"cashbackStatus", cashBack}});

    // The money passes through the wallet, whose balance is the sum of its movements.
    const QString memberId = order["userId"].toString();
    const double price = order["price"].toDouble();
    Wallet::record(sandbox, memberId, Wallet::TopUp, price);
    Wallet::record(sandbox, memberId, Wallet::Purchase, -price,
                   {{"goodsName", order["goodsName"]}, {"orderNum", order["num"]}});
}

QJsonObject Orders::offer(Sandbox& sandbox, const QString& memberId)
{
    Table& orders = sandbox.table("orders");
    const QJsonObject order = orders.add({{"userId", memberId},
                                          {"num", QString("LX%1").arg(890000 + orders.all().size())},
                                          {"type", "酒店"},
                                          {"typeName", "酒店"},
                                          {"goodsName", "望湖别院 庭院套房一晚"},
                                          {"price", 1888.5},
                                          {"status", Unpaid},
                                          {"payType", 1},
                                          {"cashbackPrice", 94.4},
                                          {"cashbackStatus", Processing},
                                          {"useInHours", 48},
                                          {"useForHours", 24}});
    const QJsonObject full = described(order);
    QJsonObject card{
        {"orderType", order["type"]}, {"name", order["typeName"]}, {"created", order["created"]}};
    for (const QString key : {"id", "num", "goodsName", "status", "price", "useStartTime", "useEndTime"})
        card[key] = full[key];
    return card;
}

void addOrders(Sandbox& sandbox)
{
    sandbox.api("/1.0/order/list", std::bind_front(list, std::ref(sandbox)));
    sandbox.api("/1.0/order/detail", std::bind_front(detail, std::ref(sandbox)));
    sandbox.api("/1.0/order/cashback", std::bind_front(claimCashBack, std::ref(sandbox)));
    for (const QFileInfo& icon : QDir(":/services").entryInfoList()) {
        const QString type = icon.completeBaseName().remove("icon_");
        sandbox.imageHost().route('/' + type + "@3x.png",
                                  [file = icon.filePath()](const Request&) { return picture(file); });
    }
}
