#pragma once

#include "platform/ui/ViewController.h"

#include <optional>

class Button;
class TextField;

/// Withdraws from the wallet to the member's WeChat wallet. Each opening of it sends one withdrawal at most.
class ZQTransferViewController : public ViewController {
    Q_OBJECT

public:
    ZQTransferViewController();

protected:
    void viewDidLoad() override;

private:
    void addAmountRow();
    void saveBarButtonItemAction();
    void getUserInfo();
    void sendWithdrawal();
    void didWithdraw();
    static void showBangdWeChatAlertView();

    TextField* m_textField = nullptr;
    Button* m_button = nullptr;
    std::optional<bool> m_weixinBind; ///< Unknown until the member's information has arrived.
};
