#include "orders/payment/QMRVcOfPay.h"

#include "orders/payment/AmountText.h"
#include "platform/hosted/WeChatKit.h"
#include "platform/ui/Animation.h"
#include "platform/ui/TapRecognizer.h"
#include "ui_QMRVcOfPay.h"

namespace {

constexpr auto slideDuration = 250ms;

QString markImage(bool isChosen)
{
    return isChosen ? "支付选择" : "支付未选择";
}

} // namespace

QMRVcOfPay::QMRVcOfPay(double amountOrigin)
    : m_ui(std::make_unique<Ui_QMRVcOfPay>())
    , m_viewUnder(new Panel(Theme::dimming, this))
    , m_panel(new Panel(Theme::surface, this))
    , m_amountOrigin(amountOrigin)
{
    m_ui->setupUi(m_panel);
    initView();
    m_ui->labelOfOrignMoney->setText(AmountText::withPoint(amountOrigin) + "元");
    m_ui->buttonToPay->setText(QString::asprintf("确认支付%.2f元", amountOrigin));
}

QMRVcOfPay::~QMRVcOfPay() = default;

void QMRVcOfPay::present()
{
    const int panelHeight = m_panel->sizeHint().height();
    m_panel->setGeometry(0, height(), width(), panelHeight);
    showInWindow();
    animateFrame(m_panel, m_panel->geometry().translated(0, -panelHeight), slideDuration,
                 {this, [this] { m_state = State::Open; }});
}

bool QMRVcOfPay::wxStalled()
{
    return WeChatKit::isInstalled();
}

void QMRVcOfPay::initView()
{
    m_viewUnder->setObjectName("viewUnder");
    m_viewUnder->setGeometry(rect());
    if (!wxStalled())
        offerAlipayAlone();
    changeChoice(true);

    connect(m_ui->btnOfFirstChoice, &Button::clicked, this, [this] { changeChoice(true); });
    connect(m_ui->btnOfSecondChoice, &Button::clicked, this, [this] { changeChoice(false); });
    connect(m_ui->buttonToPay, &Button::clicked, this, &QMRVcOfPay::pay);
    connect(m_ui->buttonToDismiss, &Button::clicked, this, &QMRVcOfPay::payCancel);
    // While the sheet rises, a tap is the second half of a double tap on the button that opened it.
    const auto backdropTapped = [this] {
        if (m_state == State::Open)
            payCancel();
    };
    TapRecognizer::attach(m_viewUnder, {this, backdropTapped});
}

void QMRVcOfPay::offerAlipayAlone()
{
    m_ui->iconOfFirstChoice->setImageName("支付宝icon");
    m_ui->titleOfFirstChoice->setText("支付宝支付");
    m_ui->btnOfSecondChoice->hide();
    m_ui->viewLinePaySecond->hide();
}

void QMRVcOfPay::changeChoice(bool isFirst)
{
    m_channel = isFirst && wxStalled() ? QXPaymentChannel::WX : QXPaymentChannel::Alipay;
    m_ui->statusOfFirstChoice->setImageName(markImage(isFirst));
    m_ui->statusOfSecondChoice->setImageName(markImage(!isFirst));
}

void QMRVcOfPay::pay()
{
    if (m_state != State::Open)
        return;
    if (m_aQMRVcOfPayDelegate)
        m_aQMRVcOfPayDelegate->pay(m_amountOrigin, m_channel);
    dissmissPayView();
}

void QMRVcOfPay::payCancel()
{
    if (m_state == State::Closing)
        return;
    dissmissPayView();
    if (m_aQMRVcOfPayDelegate)
        m_aQMRVcOfPayDelegate->payCancel();
}

void QMRVcOfPay::dissmissPayView()
{
    m_state = State::Closing;
    m_viewUnder->hide();
    animateFrame(m_panel, {QPoint(0, height()), m_panel->size()}, slideDuration, {this, &QMRVcOfPay::remove});
}
