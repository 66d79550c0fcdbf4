#pragma once

#include "platform/ui/ViewController.h"

class TxtFldWithBackGround;

/// A simpler withdrawal screen, with a minimum amount.
class WithdrawVc : public ViewController {
    Q_OBJECT

public:
    WithdrawVc();

    /// 0 when the field holds no amount that could be sent.
    double amount() const;

protected:
    void viewDidLoad() override;

private:
    void initTxtFldAmount();
    void initBtnWithdrawNow();
    void withdrawNow();
    void didWithdraw();

    TxtFldWithBackGround* m_txtFldAmount = nullptr;
    bool m_sending = false;
};
