#include "foundation/api/MWalletTransfer.h"

#include "foundation/api/ZQConfig.h"

void MWalletTransfer::walletTransfer(double amount, const ApiSuccess& success, const ApiFailure& failure)
{
    post(apiPathWalletTransfer, {{"amount", amountText(amount)}}, success, failure);
}

QString MWalletTransfer::amountText(double amount)
{
    const QString text = QString::number(amount, 'f', 2);
    return text.endsWith('0') ? text.chopped(1) : text;
}
