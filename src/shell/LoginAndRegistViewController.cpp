#include "shell/LoginAndRegistViewController.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/MCommandRequest.h"
#include "foundation/api/MUi.h"
#include "foundation/api/SystemVersion.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/QMRCheckingOfInput.h"
#include "foundation/widgets/QMRUINavigationControllerForShowRightNow.h"
#include "platform/core/NotificationCenter.h"
#include "platform/net/HttpTask.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextField.h"
#include "shell/SignInRow.h"
#include "shell/web/WebViewController.h"

#include <QShortcut>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr int logoTopAtRest = 51;
constexpr int logoTopWhileEditing = -21;
constexpr auto logoMoveTime = 200ms;
/// Above the emblem, so that the raised logo stays clear of the status bar.
constexpr int logoPadding = 40;
constexpr int emblemHeight = 100;
constexpr int logoHeight = 218;

constexpr int margin = 32;
constexpr int rowGap = 20;
constexpr int rowStep = SignInRow::rowHeight + rowGap;
constexpr int codeButtonWidth = 88;
constexpr int codeButtonGap = 8;
constexpr int signInRadius = 4;
constexpr QSize buyButtonSize(140, 40);

constexpr int countDownSeconds = 120;
constexpr qreal opacityAfterCountDown = 0.5;
constexpr auto getCodeTitle = "获取验证码";

void addWordmark(const QString& text, int fontSize, int spacing, const QColor& color, const QRect& frame,
                 QWidget* parent)
{
    auto* label = new Label(text, fontSize, color, parent);
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // The last letter is followed by its spacing too, which would shift the text off the middle.
    label->setGeometry(frame.adjusted(spacing, 0, 0, 0));
}

} // namespace

void LoginAndRegistViewController::viewDidLoad()
{
    // First, so that the screen has its whole height.
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);

    auto* background = new ImageView("loginBackground", this);
    background->setContentMode(ImageView::ContentMode::AspectFill);
    background->setGeometry(rect());

    // Under the form, whose controls stay within reach while a field is edited.
    m_btnRegistFirstResponsible = new Button(this);
    m_btnRegistFirstResponsible->setObjectName("btnRegistFirstResponsible");
    m_btnRegistFirstResponsible->setGeometry(rect());
    m_btnRegistFirstResponsible->setCursor(Qt::ArrowCursor);
    m_btnRegistFirstResponsible->hide();
    connect(m_btnRegistFirstResponsible, &Button::clicked, this, registResponsible);

    buildLogo();
    buildForm();
    initLayer();
    showOrHideVertifyCode(false);
    showAD();
    NotificationCenter::observe(ShowADChange, this, &LoginAndRegistViewController::showAD);
}

void LoginAndRegistViewController::viewDidAppear()
{
    SystemVersion::show();
}

void LoginAndRegistViewController::viewWillDisappear()
{
    registResponsible();
}

void LoginAndRegistViewController::buildLogo()
{
    m_logo = new QWidget(this);
    m_logo->setObjectName("imgLogo");
    m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_logo->setGeometry(0, logoTopAtRest, width(), logoHeight);
    (new ImageView("loginLogo", m_logo))->setGeometry(0, logoPadding, width(), emblemHeight);
    const int textTop = logoPadding + emblemHeight;
    addWordmark("澜星锦册", 24, 8, Theme::accent, {0, textTop, width(), 36}, m_logo);
    addWordmark("SILK ORBIT", 12, 4, Theme::secondaryText, {0, textTop + 37, width(), 16}, m_logo);
}

void LoginAndRegistViewController::buildForm()
{
    m_cardRow = addRow("txtFldCardNo", "loginCard", "请输入卡号");
    m_passwordRow = addRow("txtFldPsw", "loginPassword", "请输入密码");
    m_codeRow = addRow("txtFldVertifyCode", "loginCode", "验证码");

    m_btnGetVertifyCode = new Button(getCodeTitle, this);
    m_btnGetVertifyCode->setObjectName("btnGetVertifyCode");
    m_btnGetVertifyCode->setFontSize(13);
    m_btnGetVertifyCode->setTitleColor(Qt::white);
    connect(m_btnGetVertifyCode, &Button::clicked, this, &LoginAndRegistViewController::getVertifyCode);

    m_btnTryLogin = Button::primary("登录", this);
    m_btnTryLogin->setObjectName("btnTryLogin");
    connect(m_btnTryLogin, &Button::clicked, this, &LoginAndRegistViewController::tryLogin);
    auto* enter = new QShortcut(this);
    enter->setKeys({Qt::Key_Return, Qt::Key_Enter});
    connect(enter, &QShortcut::activated, this, [this] {
        if (!PhoneWindow::shared().topOverlay())
            tryLogin();
    });

    m_onlineToBuy = new Button("在线购卡", this);
    m_onlineToBuy->setObjectName("onlineToBuy");
    m_onlineToBuy->setTitleColor(Theme::accent);
    connect(m_onlineToBuy, &Button::clicked, this, &LoginAndRegistViewController::onlineToBuy);
}

void LoginAndRegistViewController::initLayer()
{
    SignInRow::initLblLayer(m_btnGetVertifyCode);
    m_passwordRow->field()->setSecure(true);
    m_btnTryLogin->setCornerRadius(signInRadius);
}

SignInRow* LoginAndRegistViewController::addRow(const QString& fieldName, const QString& imageName,
                                                const QString& placeholder)
{
    auto* row = new SignInRow(imageName, placeholder, this);
    row->field()->setObjectName(fieldName);
    connect(row->field(), &TextField::beganEditing, this, [this] { followEditing(true); });
    connect(row->field(), &TextField::endedEditing, this, [this] { followEditing(false); });
    return row;
}

void LoginAndRegistViewController::layOut()
{
    QRect row(margin, m_logo->y() + logoHeight, width() - 2 * margin, SignInRow::rowHeight);
    m_cardRow->setGeometry(row);
    row.translate(0, rowStep);
    m_passwordRow->setGeometry(row);
    row.translate(0, m_codeRow->isHidden() ? 0 : rowStep);
    m_codeRow->setGeometry(row.adjusted(0, 0, -codeButtonWidth - codeButtonGap, 0));
    m_btnGetVertifyCode->setGeometry(row.adjusted(row.width() - codeButtonWidth, 0, 0, 0));
    row.translate(0, rowStep);
    m_btnTryLogin->setGeometry(row);
    m_onlineToBuy->setGeometry(
        {QPoint((width() - buyButtonSize.width()) / 2, row.bottom() + rowGap / 2), buyButtonSize});
}

void LoginAndRegistViewController::followEditing(bool editing)
{
    m_btnRegistFirstResponsible->setVisible(editing);
    if (m_logoMove)
        m_logoMove->stop();
    const int from = m_logo->y();
    const int to = editing ? logoTopWhileEditing : logoTopAtRest;
    m_logoMove = animate(this, logoMoveTime, [this, from, to](qreal fraction) {
        m_logo->move(0, qRound(std::lerp(from, to, fraction)));
        layOut();
    });
}

void LoginAndRegistViewController::registResponsible()
{
    PhoneWindow::shared().endEditing();
}

bool LoginAndRegistViewController::checkCredentials() const
{
    return QMRCheckingOfInput::checkNotNilOrNoValue(m_cardRow->text(), true, "卡号不能为空")
           && QMRCheckingOfInput::checkNotNilOrNoValue(m_passwordRow->text(), true, "密码不能为空");
}

void LoginAndRegistViewController::tryLogin()
{
    // A second sign-in would replace the token that the first is about to bring.
    if (m_signIn || !checkCredentials())
        return;
    const ApiSuccess signedIn(this, &LoginAndRegistViewController::setNew);
    if (m_codeRow->isHidden()) {
        m_signIn = UserModel::loginByPsw(m_cardRow->text(), m_passwordRow->text(), signedIn,
                                         {this, [this](int code, const QString&) { askForCode(code); }});
    } else if (QMRCheckingOfInput::checkNotNilOrNoValue(m_codeRow->text(), true, "验证码不能为空")) {
        m_signIn = UserModel::loginByPswAndCode(m_cardRow->text(), m_passwordRow->text(), signedIn,
                                                m_codeRow->text(), {});
    }
}

void LoginAndRegistViewController::askForCode(int failureCode)
{
    if (failureCode != verifyCodeRequiredCode)
        return;
    showOrHideVertifyCode(true);
    startCountDown();
}

void LoginAndRegistViewController::setNew()
{
    // Unlike `clear`, this leaves no password to be brought back by undo.
    for (const SignInRow* row : {m_cardRow, m_passwordRow, m_codeRow})
        row->field()->setText({});
    showOrHideVertifyCode(false);
}

void LoginAndRegistViewController::showOrHideVertifyCode(bool shown)
{
    m_codeRow->setVisible(shown);
    m_btnGetVertifyCode->setVisible(shown);
    layOut();
}

void LoginAndRegistViewController::getVertifyCode()
{
    if (m_countGetVertifyCode > 0 || !checkCredentials())
        return;
    startCountDown();
    MCommandRequest::getCode(m_cardRow->text(), m_passwordRow->text(),
                             {this, [] { StatusOverlay::showSuccess("验证码已经发送"); }},
                             {this, [] { printLog("验证码发送失败"); }});
}

void LoginAndRegistViewController::startCountDown()
{
    if (m_countGetVertifyCode > 0)
        return;
    m_nstimerGetVertifyCode.startRepeating(1s, {this, &LoginAndRegistViewController::countDown});
    m_countGetVertifyCode = countDownSeconds;
    m_btnGetVertifyCode->setText(QString("%1秒").arg(m_countGetVertifyCode));
}

void LoginAndRegistViewController::countDown()
{
    if (--m_countGetVertifyCode >= 0) {
        m_btnGetVertifyCode->setText(QString("%1秒").arg(m_countGetVertifyCode));
        return;
    }
    m_nstimerGetVertifyCode.stop();
    m_btnGetVertifyCode->setText(getCodeTitle);
    setAlpha(m_btnGetVertifyCode, opacityAfterCountDown);
}

void LoginAndRegistViewController::showAD()
{
    m_onlineToBuy->setVisible(MUi::shareManager().showAd == 1);
}

void LoginAndRegistViewController::onlineToBuy()
{
    auto* page = new WebViewController(WebViewController::programmePage("onlineBuy.html"));
    page->isBuyCard = true;
    auto* navigation = new QMRUINavigationControllerForShowRightNow(page);
    navigation->setNavigationBarHidden(true);
    present(navigation);
}
