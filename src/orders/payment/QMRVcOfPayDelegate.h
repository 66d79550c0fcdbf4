#pragma once

#include "orders/payment/QXPaymentChannel.h"

/// The owner of a payment-channel sheet.
class QMRVcOfPayDelegate {
public:
    virtual ~QMRVcOfPayDelegate() = default;

    /// The member has confirmed; `amount` is in yuan.
    virtual void pay(double amount, QXPaymentChannel channel) = 0;
    /// The member has closed the sheet without paying.
    virtual void payCancel() = 0;
};
