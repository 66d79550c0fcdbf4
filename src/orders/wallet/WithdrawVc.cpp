#include "orders/wallet/WithdrawVc.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/MWalletTransfer.h"
#include "foundation/util/Json.h"
#include "foundation/widgets/TxtFldWithBackGround.h"
#include "member/profile/OAuthManager.h"
#include "orders/wallet/Withdrawal.h"
#include "platform/ui/Button.h"
#include "platform/ui/StatusOverlay.h"

namespace {

constexpr QColor backgroundTint(0xf2, 0xf2, 0xf6);
constexpr int fieldTop = 12;
constexpr int controlHeight = 48;
constexpr int buttonMargin = 20;
constexpr int buttonTop = controlHeight + 120;
constexpr double minimumAmount = 1;

} // namespace

WithdrawVc::WithdrawVc()
{
    setBackgroundColor(backgroundTint);
}

double WithdrawVc::amount() const
{
    return Json::number(MWalletTransfer::amountText(m_txtFldAmount->text()));
}

void WithdrawVc::viewDidLoad()
{
    initTxtFldAmount();
    initBtnWithdrawNow();
}

void WithdrawVc::initTxtFldAmount()
{
    m_txtFldAmount = new TxtFldWithBackGround(this);
    m_txtFldAmount->setObjectName("txtFldAmount");
    m_txtFldAmount->setPlaceholderText("输入提现金额");
    m_txtFldAmount->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    m_txtFldAmount->setGeometry(0, fieldTop, width(), controlHeight);
}

void WithdrawVc::initBtnWithdrawNow()
{
    auto* button = Button::primary("提现", this);
    button->setObjectName("btnWithdrawNow");
    button->setBackgroundColor(Qt::black);
    button->setGeometry(buttonMargin, buttonTop, width() - 2 * buttonMargin, controlHeight);
    connect(button, &Button::clicked, this, &WithdrawVc::withdrawNow);
}

void WithdrawVc::withdrawNow()
{
    if (m_sending)
        return;
    if (MWalletTransfer::isFinerThanFen(m_txtFldAmount->text())) {
        StatusOverlay::showInfo("提现金额最多两位小数");
        return;
    }
    if (amount() < minimumAmount) {
        StatusOverlay::showInfo("最小提现金额为1元");
        return;
    }
    // Only a refusal gives the button back: after a lost reply the money may have moved.
    m_sending = true;
    const auto refused = [this](int) { m_sending = false; };
    MWalletTransfer::walletTransfer(MWalletTransfer::amountText(m_txtFldAmount->text()),
                                    Withdrawal::reporter({this, &WithdrawVc::didWithdraw}),
                                    Withdrawal::refusal({this, refused}));
}

void WithdrawVc::didWithdraw()
{
    m_txtFldAmount->clear(); // So that a late second tap does not withdraw the amount again.
    if (UserModel::shareManager().weixinBind)
        pop();
    else if (WeChatKit::isInstalled())
        OAuthManager::requestAuthorisation();
}
