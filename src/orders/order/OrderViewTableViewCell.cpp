#include "orders/order/OrderViewTableViewCell.h"

#include "orders/order/OrderListModel.h"
#include "orders/order/OrderStyle.h"
#include "orders/order/ServiceIcon.h"
#include "orders/payment/AmountText.h"
#include "platform/ui/Screen.h"
#include "ui_OrderViewTableViewCell.h"

namespace {

constexpr int goodsLines = 2;
constexpr int widthAroundGoods = 80;
/// What wrapping may leave unused of a line.
constexpr int wrappingLoss = 24;

} // namespace

OrderViewTableViewCell::OrderViewTableViewCell()
    : m_ui(std::make_unique<Ui_OrderViewTableViewCell>())
{
    m_ui->setupUi(this);
    m_ui->headerView->setBorder(0.5, OrderStyle::border);
}

OrderViewTableViewCell::~OrderViewTableViewCell() = default;

void OrderViewTableViewCell::setModel(const OrderListModel& order)
{
    const auto status = OrderStyle::statusOf(order.status);
    m_ui->statusLabel->setText(OrderStyle::statusText(status));
    m_ui->statusLabel->setTextColor(status == StatusOfPay::WaitedPay ? OrderStyle::attention
                                                                     : OrderStyle::text);
    m_ui->cashBackImageView->setVisible(order.cashback);
    m_ui->priceLabel->setText(AmountText::plain(order.price));
    m_ui->typeNameLabel->setText(order.typeName);
    m_ui->iconImageView->setImageName(ServiceIcon::named(order.typeName));
    showGoods(order.goodsName);
    showPeriod(order);
}

void OrderViewTableViewCell::showGoods(const QString& name)
{
    const int lineWidth = Screen::width() - widthAroundGoods;
    Label* label = m_ui->goodsNameLabel;
    const QString fitting = label->fontMetrics().elidedText(name.simplified(), Qt::ElideRight,
                                                            goodsLines * (lineWidth - wrappingLoss));
    label->setText(OrderStyle::wrapped(fitting, label->font(), lineWidth));
}

void OrderViewTableViewCell::showPeriod(const OrderListModel& order)
{
    QStringList times{order.useStartTime, order.useEndTime};
    times.removeAll(QString());
    const bool isSpan = times.size() == 2;
    m_ui->useStartTimeLabel->setText(times.value(0, order.created));
    m_ui->useEndTimeLabel->setText(times.value(1));
    m_ui->minLabel->setVisible(isSpan);
    m_ui->useEndTimeLabel->setVisible(isSpan);
}
