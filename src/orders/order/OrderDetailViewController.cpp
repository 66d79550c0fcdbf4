#include "orders/order/OrderDetailViewController.h"

#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "orders/order/OrderDetailTableViewCell.h"
#include "orders/order/OrderStyle.h"
#include "orders/payment/PingPPPay.h"
#include "orders/payment/QMRVcOfPay.h"
#include "platform/core/NotificationCenter.h"
#include "platform/image/ImageLoader.h"
#include "platform/list/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/StatusOverlay.h"

#include <QBoxLayout>

namespace {

using Offer = OrderDetailRows::Offer;

constexpr QMargins margins(15, 10, 15, 12);
constexpr int spacing = 8;
constexpr int radius = 4;
constexpr int coverHeight = 44;
constexpr int buttonHeight = 44;
constexpr int rowHeight = 60;
constexpr int goodsWidth = 150;
constexpr int goodsPadding = 33;
/// What the margins, the picture and the title take from the width of a row's content.
constexpr int widthAroundContent = 138;
constexpr int contentFontSize = 18;
constexpr int numberFontSize = 10;
constexpr int ruleFontSize = 11;
constexpr QColor tableColor(255, 255, 255, 14);
constexpr QColor separatorColor(255, 255, 255, 28);
constexpr auto resultDelay = 500ms;

void announce(const MOrder& order)
{
    NotificationCenter::post(NotificationOrderStatus, QVariant::fromValue(order));
}

} // namespace

OrderDetailViewController::OrderDetailViewController()
{
    setTitle("订单详情");
    // An amount that the server has not named is unknown, not nothing.
    m_aMOrder.price = m_aMOrder.cashbackPrice = std::nullopt;
}

void OrderDetailViewController::getOrderDetail(qint64 orderId)
{
    m_aOrderId = orderId;
    refreshOrderDetail();
}

void OrderDetailViewController::refreshOrderDetail()
{
    const auto success = [this, revision = ++m_revision](const QJsonObject& reply) {
        if (revision == m_revision)
            receive(reply);
    };
    connect(MOrder::getOrderDetail(m_aOrderId, {this, success}, {}), &QObject::destroyed, this, [this] {
        if (m_tbOrderDetail)
            m_tbOrderDetail->refreshHeader()->endRefreshing();
    });
}

void OrderDetailViewController::viewDidLoad()
{
    OrderStyle::makeBackground(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    column->addWidget(makeCover());
    column->addWidget(makeTable(), 1);
    makeAction();
    column->addWidget(m_ruleCashBack);
    column->addWidget(m_btnTryPay);
    redraw();
    NotificationCenter::observe(NotificationApplicationWillEnterForeground, this,
                                &OrderDetailViewController::refreshOrderDetail);
}

QWidget* OrderDetailViewController::makeCover()
{
    auto* imgCover = new ImageView("orderCover", this);
    imgCover->setContentMode(ImageView::ContentMode::AspectFill);
    imgCover->setCornerRadius(radius);
    imgCover->setFixedSize(size().shrunkBy(margins).width(), coverHeight);
    return imgCover;
}

QWidget* OrderDetailViewController::makeTable()
{
    auto* frame = new Panel(tableColor, this);
    frame->setCornerRadius(radius);
    frame->setBorder(0.5, OrderStyle::border);
    m_tbOrderDetail = new TableView(frame);
    m_tbOrderDetail->setObjectName("tbOrderDetail");
    m_tbOrderDetail->setDelegate(this);
    m_tbOrderDetail->setSeparator(separatorColor);
    m_tbOrderDetail->setRefreshHeader({this, &OrderDetailViewController::refreshOrderDetail});
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_tbOrderDetail);
    return frame;
}

void OrderDetailViewController::makeAction()
{
    m_ruleCashBack = new Label("返现将存入您的零钱包，可提现到微信钱包", ruleFontSize, Theme::accent, this);
    m_ruleCashBack->setObjectName("ruleCashBack");
    m_ruleCashBack->setAlignment(Qt::AlignCenter);
    m_btnTryPay = Button::primary({}, this);
    m_btnTryPay->setObjectName("btnTryPay");
    m_btnTryPay->setCornerRadius(radius);
    m_btnTryPay->setFixedHeight(buttonHeight);
    connect(m_btnTryPay, &Button::clicked, this, &OrderDetailViewController::showPayViewOrWantMoneyBack);
}

void OrderDetailViewController::receive(const QJsonObject& reply)
{
    if (!reply["data"].isObject())
        return;
    Json::fill(m_aMOrder, reply["data"].toObject());
    if (m_aMOrder.id <= 0)
        m_aMOrder.id = m_aOrderId;
    m_justPaid = false;
    showOrder();
    announce(m_aMOrder);
    // The member must not confirm what is no longer owed.
    if (m_aQMRVcOfPay
        && (m_shown.offer != Offer::Payment || m_aMOrder.price != m_aQMRVcOfPay->amountOrigin()))
        m_aQMRVcOfPay->cancel();
}

void OrderDetailViewController::showOrder()
{
    m_shown = OrderDetailRows::of(m_aMOrder, m_justPaid);
    if (isViewLoaded())
        redraw();
}

void OrderDetailViewController::redraw()
{
    m_btnTryPay->setText(m_shown.offer == Offer::CashBack ? "返现" : "立即支付");
    m_btnTryPay->setVisible(m_shown.offer != Offer::Nothing);
    m_ruleCashBack->setVisible(m_shown.offer == Offer::CashBack);
    m_tbOrderDetail->reloadData();
}

void OrderDetailViewController::showPayViewOrWantMoneyBack()
{
    if (m_action || m_aQMRVcOfPay)
        return;
    if (m_shown.offer == Offer::CashBack)
        claimCashBack();
    else if (m_shown.offer == Offer::Payment)
        showPayView();
}

void OrderDetailViewController::showPayView()
{
    m_aQMRVcOfPay = new QMRVcOfPay(m_aMOrder.price.value_or(0));
    m_aQMRVcOfPay->setDelegate(this);
    m_aQMRVcOfPay->present();
}

// The server prices the charge by the order, so the sheet's amount plays no part.
void OrderDetailViewController::pay(double /*amount*/, QXPaymentChannel channel)
{
    const Callback<> cancelled(qApp, [] { Clock::after(resultDelay, {qApp, showCancelPay}); });
    const Callback<> redrawPaid(this, &OrderDetailViewController::didPay);
    MOrder paidOrder = m_aMOrder;
    paidOrder.status = qint64(StatusOfPay::FinishPaid);
    // The member and the order list are told even if this screen has been left meanwhile.
    const Callback<> paid(qApp, [redrawPaid, paidOrder] {
        Clock::after(resultDelay, {qApp, showSuccessPay});
        redrawPaid();
        announce(paidOrder);
    });
    m_action = PingPPPay::payOrder(QString::number(m_aMOrder.id), channel,
                                   {qApp, [] { printLog("获取支付凭证成功"); }}, {}, paid, cancelled,
                                   {qApp, [] { printLog("支付失败"); }});
}

void OrderDetailViewController::showSuccessPay()
{
    StatusOverlay::showInfo("支付成功");
}

void OrderDetailViewController::showCancelPay()
{
    StatusOverlay::showInfo("支付取消");
}

void OrderDetailViewController::didPay()
{
    ++m_revision;
    m_justPaid = true;
    showOrder();
}

void OrderDetailViewController::claimCashBack()
{
    m_action =
        MOrder::getOrderCashBack(m_aMOrder.id, {this, &OrderDetailViewController::didClaimCashBack}, {});
}

void OrderDetailViewController::didClaimCashBack()
{
    ++m_revision;
    m_aMOrder.cashbackStatus = MOrder::Claimed;
    showOrder();
}

int OrderDetailViewController::heightForRow(IndexPath indexPath) const
{
    if (indexPath.row != OrderDetailRows::goodsRow)
        return rowHeight;
    const QSize goods = Fonts::textSize(m_aMOrder.goodsName, Fonts::system(contentFontSize), goodsWidth);
    return std::max(rowHeight, goods.height() + goodsPadding);
}

TableViewCell* OrderDetailViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    const OrderDetailRows::Row& row = m_shown.rows[indexPath.row];
    const bool isGoods = indexPath.row == OrderDetailRows::goodsRow;
    auto* cell = table.dequeue<OrderDetailTableViewCell>();
    if (isGoods)
        ImageLoader::shared().fill(cell->img(), QUrl(imageHostURL() + m_aMOrder.type + "@3x.png"),
                                   Images::named("orderNo"));
    else
        cell->img()->setImageName(row.imageName);
    cell->title()->setText(row.title);
    cell->content()->setFontSize(indexPath.row == OrderDetailRows::numberRow ? numberFontSize
                                                                             : contentFontSize);
    cell->content()->setWordWrap(isGoods);
    cell->content()->setTextColor(row.color);
    cell->content()->setText(
        isGoods ? OrderStyle::wrapped(row.content, cell->content()->font(), width() - widthAroundContent)
                : row.content);
    return cell;
}

void OrderDetailViewController::didSelectRow(IndexPath indexPath)
{
    if (indexPath.row != OrderDetailRows::numberRow)
        return;
    Pasteboard::setText(m_aMOrder.num);
    StatusOverlay::showInfo("订单号已经复制粘贴板");
}
