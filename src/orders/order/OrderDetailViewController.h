#pragma once

#include "orders/order/MOrder.h"
#include "orders/order/OrderDetailRows.h"
#include "orders/payment/QMRVcOfPayDelegate.h"
#include "platform/list/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

class Button;
class Label;
class QMRVcOfPay;

/// One order, which the member can pay and whose cash back they can claim.
class OrderDetailViewController : public ViewController,
                                  public QMRVcOfPayDelegate,
                                  private TableViewDelegate {
    Q_OBJECT

public:
    OrderDetailViewController();

    /// Called once, before the screen is shown.
    void getOrderDetail(qint64 orderId);
    /// -1 until an order has been asked for.
    qint64 aOrderId() const { return m_aOrderId; }
    void refreshOrderDetail();

    void pay(double amount, QXPaymentChannel channel) override;
    void payCancel() override {}

protected:
    void viewDidLoad() override;

private:
    QWidget* makeCover();
    QWidget* makeTable();
    void makeAction();

    void receive(const QJsonObject& reply);
    void showOrder();
    void redraw();

    void showPayViewOrWantMoneyBack();
    void showPayView();
    static void showSuccessPay();
    static void showCancelPay();
    void didPay();
    void claimCashBack();
    void didClaimCashBack();

    int numberOfRows(int /*section*/) const override { return int(m_shown.rows.size()); }
    int heightForRow(IndexPath indexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;

    TableView* m_tbOrderDetail = nullptr;
    Button* m_btnTryPay = nullptr;
    Label* m_ruleCashBack = nullptr;
    QPointer<QMRVcOfPay> m_aQMRVcOfPay;

    qint64 m_aOrderId = -1;
    MOrder m_aMOrder;
    OrderDetailRows m_shown;
    bool m_justPaid = false;
    /// Counts requests, payments and claims: a reply is out of date once another of them has followed it.
    quint64 m_revision = 0;
    QPointer<QObject> m_action; ///< The charge or the claim that is on its way.
};
