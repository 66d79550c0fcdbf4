#include "orders/wallet/ZQTransferViewController.h"

#include "foundation/api/KAPIServiceExtension.h"
#include "foundation/util/Json.h"
#include "foundation/widgets/TxtFldWithBackGround.h"
#include "member/profile/OAuthManager.h"
#include "orders/wallet/Withdrawal.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>

namespace {

constexpr QColor backgroundTint(0xf2, 0xf2, 0xf6);
constexpr QColor busyColor(128, 128, 128);
constexpr QRect labelFrame(0, 15, 100, 48);
constexpr int rowBottom = labelFrame.y() + labelFrame.height();
constexpr int labelFontSize = 16;
constexpr int margin = 15;
constexpr int buttonTop = rowBottom + 60;
constexpr int buttonHeight = 40;
constexpr int buttonFontSize = 18;
constexpr int buttonRadius = 5;
constexpr auto progressDuration = 300ms;
/// After a refusal: outlasts a double tap, whose second half may come after a quick one. No other outcome
/// gives the button back, since the money may have moved.
constexpr auto buttonRest = 400ms;

/// The server's refusal while no WeChat account is bound.
constexpr int notBoundCode = 1032;

} // namespace

ZQTransferViewController::ZQTransferViewController()
{
    setTitle("提现");
    setBackgroundColor(backgroundTint);
}

void ZQTransferViewController::viewDidLoad()
{
    addAmountRow();
    m_button = Button::primary("提现", this);
    m_button->setObjectName("withdrawButton");
    m_button->setFontSize(buttonFontSize);
    m_button->setCornerRadius(buttonRadius);
    m_button->setGeometry(margin, buttonTop, width() - 2 * margin, buttonHeight);
    connect(m_button, &Button::clicked, this, &ZQTransferViewController::saveBarButtonItemAction);
}

void ZQTransferViewController::addAmountRow()
{
    auto* label = new Label("提现金额:", labelFontSize, Theme::text, this);
    label->setBackgroundColor(Theme::surface);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(labelFrame);

    m_textField = new TxtFldWithBackGround(this);
    m_textField->setObjectName("textField");
    m_textField->setInsets(0, margin);
    m_textField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_textField->setPlaceholderText(" 输入提现金额");
    m_textField->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    m_textField->setGeometry(labelFrame.width(), labelFrame.y(), width() - labelFrame.width(),
                             labelFrame.height());
    for (const int top : {labelFrame.y() - 1, rowBottom})
        new Hairline({0, top, width(), 1}, this);
}

void ZQTransferViewController::saveBarButtonItemAction()
{
    if (m_textField->text().isEmpty()) {
        StatusOverlay::showError("请输入提现信息");
        return;
    }
    getUserInfo();
    StatusOverlay::showProgress(0, "加载中");
    // Only the progress: a quick reply may have put its text there by then.
    Clock::after(progressDuration, {qApp, StatusOverlay::dismissSpinner});
    setBusy(true);
    sendWithdrawal();
}

void ZQTransferViewController::setBusy(bool busy)
{
    m_button->setEnabled(!busy);
    m_button->setBackgroundColor(busy ? busyColor : Theme::accent);
}

void ZQTransferViewController::getUserInfo()
{
    m_scanDict = {}; // The member may have bound an account since the last attempt.
    KAPIServiceExtension::userInfo(
        {}, {this, [this](const QJsonObject& reply) { m_scanDict = reply["data"]; }}, {});
}

void ZQTransferViewController::sendWithdrawal()
{
    // The prompt and the refusal's text come also after the member has left the screen.
    const auto refused = [screen = QPointer(this)](int code) {
        if (code == notBoundCode)
            showBangdWeChatAlertView();
        if (screen)
            Clock::after(buttonRest, {screen.get(), [screen] { screen->setBusy(false); }});
    };
    m_request.send(KAPIServiceExtension::walletTransfer, {{"amount", m_textField->text()}},
                   Withdrawal::reporter({this, &ZQTransferViewController::didWithdraw}),
                   Withdrawal::refusal({qApp, refused}));
}

void ZQTransferViewController::didWithdraw()
{
    m_textField->clear(); // So that one more tap does not withdraw the amount again.
    if (m_scanDict.isObject() && !Json::boolean(m_scanDict["weixinBind"]))
        showBangdWeChatAlertView();
    else
        pop();
}

void ZQTransferViewController::showBangdWeChatAlertView()
{
    const auto chosen = [](int button) {
        if (button == 1)
            OAuthManager::requestAuthorisation();
    };
    StatusOverlay::dismissSpinner();
    Alert::show("温馨提醒", "如需提现，请先绑定微信", {"取消", "确定"}, {qApp, chosen});
}
