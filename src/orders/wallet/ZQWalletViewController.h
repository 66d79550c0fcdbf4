#pragma once

#include "platform/ui/ViewController.h"

class Label;

/// The wallet's balance, with the ways to a withdrawal and to the transactions.
class ZQWalletViewController : public ViewController {
    Q_OBJECT

public:
    ZQWalletViewController();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override { dataToBalance(); }

private:
    void addBalance();
    void addWithdrawalRow();
    void addNotices();
    void dataToBalance();
    void submitBarButtonItemAction();

    Label* m_moneyLabel = nullptr;
};
