#pragma once

#include "foundation/widgets/PagedListViewController.h"
#include "orders/order/OrderListModel.h"

/// The member's orders.
class OrderListViewController : public PagedListViewController {
    Q_OBJECT

public:
    OrderListViewController();

    /// Asks for the next page.
    void dataSetup() { dataToUpdate(); }
    void backClick() { pop(); }
    void backButtonAction() { pop(); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override { dataSetup(); }

    void removeAllRecords() override { m_dataMutableArray.clear(); }
    void appendRecords(const QJsonArray& list) override;

    int numberOfRows(int /*section*/) const override { return int(m_dataMutableArray.size()); }
    int heightForRow(IndexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;
    void decorateNoDataBackView(ZQNoDataBackView& view) override;

private:
    void adoptOrder(const QVariant& order);

    QList<OrderListModel> m_dataMutableArray;
};
