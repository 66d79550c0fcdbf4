#pragma once

#include "platform/list/TableViewCell.h"

#include <memory>

struct OrderListModel;
class Ui_OrderViewTableViewCell;

/// A row of the order list.
class OrderViewTableViewCell : public TableViewCell {
    Q_OBJECT

public:
    OrderViewTableViewCell();
    ~OrderViewTableViewCell() override;

    static std::unique_ptr<OrderViewTableViewCell> loadOrderViewTableView()
    {
        return std::make_unique<OrderViewTableViewCell>();
    }

    void setModel(const OrderListModel& order);

private:
    void showGoods(const QString& name);
    void showPeriod(const OrderListModel& order);

    std::unique_ptr<Ui_OrderViewTableViewCell> m_ui;
};
