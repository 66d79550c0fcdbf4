#include "foundation/api/MWalletTransfer.h"

#include "foundation/api/ZQConfig.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype fenDecimals = 2;

/// The number of decimals of a plain decimal number, or -1 for any other text.
qsizetype decimalsOf(const QString& amount)
{
    static const QRegularExpression plainDecimal(R"(^(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)$)");
    if (!plainDecimal.match(amount).hasMatch())
        return -1;
    const qsizetype point = amount.indexOf('.');
    return point < 0 ? 0 : amount.size() - point - 1;
}

} // namespace

void MWalletTransfer::walletTransfer(const QString& amount, const ApiSuccess& success,
                                     const ApiFailure& failure)
{
    post(apiPathWalletTransfer, {{"amount", amount}}, success, failure);
}

QString MWalletTransfer::amountText(const QString& typed)
{
    const QString amount = typed.trimmed();
    const qsizetype decimals = decimalsOf(amount);
    return decimals >= 0 && decimals <= fenDecimals ? amount : QString();
}

bool MWalletTransfer::isFinerThanFen(const QString& typed)
{
    return decimalsOf(typed.trimmed()) > fenDecimals;
}
