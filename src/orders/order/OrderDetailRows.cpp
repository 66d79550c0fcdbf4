#include "orders/order/OrderDetailRows.h"

#include "orders/order/MOrder.h"
#include "orders/order/OrderStyle.h"
#include "orders/payment/AmountText.h"

namespace {

using Offer = OrderDetailRows::Offer;
using Row = OrderDetailRows::Row;

constexpr QColor paidColor(0, 255, 0);

bool earnsCashBack(const MOrder& order)
{
    return order.cashback && OrderStyle::statusOf(order.status) == StatusOfPay::FinishPaid;
}

Row plainRow(const QString& title, const QString& imageName, const QString& content)
{
    return {title, imageName, content, OrderStyle::text};
}

Row cashBackRow(std::optional<double> amount, std::optional<qint64> status)
{
    static const QMap<std::optional<qint64>, QString> words{
        {MOrder::Processing, "处理中"}, {MOrder::Claimable, "可返现"}, {MOrder::Claimed, "已返现"}};
    const bool isKnown = amount && words.contains(status);
    return plainRow("返现", "icon_backMoney",
                    isKnown ? "￥" + AmountText::withPoint(amount) + words[status] : QString());
}

Row statusRow(const MOrder& order, bool justPaid)
{
    const auto row = [](const QString& text, const QColor& color) {
        return Row{"状态", "orderStatus", text, color};
    };
    const auto status = OrderStyle::statusOf(order.status);
    if (justPaid)
        return row("已支付", paidColor);
    if (order.payType == MOrder::paidOnDelivery)
        return row("到付", OrderStyle::attention);
    if (status == StatusOfPay::WaitedPay)
        return row("待支付", OrderStyle::attention);
    return row(OrderStyle::statusText(status),
               status == StatusOfPay::FinishPaid ? paidColor : OrderStyle::attention);
}

Offer offerFor(const MOrder& order)
{
    if (order.payType == MOrder::paidOnDelivery)
        return Offer::Nothing;
    if (OrderStyle::statusOf(order.status) == StatusOfPay::WaitedPay && order.price)
        return Offer::Payment;
    return earnsCashBack(order) && order.cashbackStatus == MOrder::Claimable ? Offer::CashBack
                                                                             : Offer::Nothing;
}

} // namespace

OrderDetailRows OrderDetailRows::of(const MOrder& order, bool justPaid)
{
    QList<Row> rows{plainRow("编号", "orderNo", order.num), plainRow("类型", "goodDetail", order.typeName),
                    plainRow("商品", {}, order.goodsName),
                    plainRow("金额", "orderPrice", AmountText::withPoint(order.price))};
    if (earnsCashBack(order))
        rows << cashBackRow(order.cashbackPrice, justPaid ? MOrder::Processing : order.cashbackStatus);
    rows << statusRow(order, justPaid) << plainRow("手机", "phoneNub", order.phone)
         << plainRow("时间", "orderTime", order.created);
    return {rows, justPaid ? Offer::Nothing : offerFor(order)};
}
