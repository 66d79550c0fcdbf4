#pragma once

#include "foundation/api/TopModel.h"

class MWalletTransfer : public TopModel {
public:
    /// Withdraws an amount of yuan from the wallet, sent as `amountText` gives it.
    static void walletTransfer(const QString& amount, const ApiSuccess& success, const ApiFailure& failure);

    /// The typed amount as it is sent: the text itself, without blanks around it. Empty when it is no plain
    /// decimal number or has more than two decimals, which only a rounding could send.
    static QString amountText(const QString& typed);
    /// Whether the typed amount is a plain decimal number with more than two decimals.
    static bool isFinerThanFen(const QString& typed);
};
