#pragma once

#include "platform/ui/ViewController.h"

class Label;
class QJsonValue;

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
    void showBalance(const QJsonValue& balance);
    void submitBarButtonItemAction();

    Label* m_moneyLabel = nullptr;
    // Replies may overtake each other, and an older balance must not replace a newer one.
    quint64 m_lastRequest = 0;
    quint64 m_shownRequest = 0;
};
