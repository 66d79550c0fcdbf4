#include "orders/wallet/TransactionText.h"

#include "orders/payment/AmountText.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QMap>

namespace {

using Words = QMap<std::optional<qint64>, QString>;

constexpr QColor incomeColor(0x33, 0xc3, 0x3d);

} // namespace

QString TransactionText::type(std::optional<qint64> type)
{
    static const Words words{{1, "提现"}, {2, "充值"}, {purchaseType, "消费"}, {4, "红包"}, {5, "返现"}};
    return words.value(type);
}

QString TransactionText::listStatus(std::optional<qint64> status)
{
    static const Words words{{0, "交易成功"}, {2, "交易成功"}, {3, "交易失败"}};
    return words.value(status);
}

QString TransactionText::detailStatus(std::optional<qint64> status)
{
    static const Words words{{0, "待付款"}, {2, "交易成功"}, {3, "交易失败"}};
    return words.value(status);
}

void TransactionText::showAmount(Label& label, std::optional<double> totalFee)
{
    label.setText(AmountText::withSign(totalFee));
    label.setTextColor(totalFee > 0 ? incomeColor : Theme::text);
}
