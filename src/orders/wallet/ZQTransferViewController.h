#pragma once

#include "foundation/api/SingleRequest.h"
#include "platform/ui/ViewController.h"

#include <QJsonValue>

class Button;
class TextField;

/// Withdraws from the wallet to the member's WeChat wallet, one withdrawal at a time.
class ZQTransferViewController : public ViewController {
    Q_OBJECT

public:
    ZQTransferViewController();

protected:
    void viewDidLoad() override;

private:
    void addAmountRow();
    void saveBarButtonItemAction();
    void setBusy(bool busy);
    void getUserInfo();
    void sendWithdrawal();
    void didWithdraw();
    static void showBangdWeChatAlertView();

    TextField* m_textField = nullptr;
    Button* m_button = nullptr;
    QJsonValue m_scanDict; ///< The member's information, once it has arrived for this attempt.
    SingleRequest m_request;
};
