#pragma once

#include "foundation/api/TopModel.h"

class MWalletTransfer : public TopModel {
public:
    /// Withdraws an amount of yuan from the wallet.
    static void walletTransfer(double amount, const ApiSuccess& success, const ApiFailure& failure);

    /// The amount as the server expects it: exact to the fen, with at least one decimal ("100.0",
    /// "12345.67").
    static QString amountText(double amount);
};
