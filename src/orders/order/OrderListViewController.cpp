#include "orders/order/OrderListViewController.h"

#include "foundation/util/Json.h"
#include "foundation/widgets/ZQNoDataBackView.h"
#include "orders/order/MOrder.h"
#include "orders/order/OrderDetailViewController.h"
#include "orders/order/OrderStyle.h"
#include "orders/order/OrderViewTableViewCell.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Label.h"

namespace {

constexpr int rowHeight = 170;
constexpr int topGap = 12;

} // namespace

OrderListViewController::OrderListViewController()
    : PagedListViewController(KAPIServiceExtension::markArticle, "暂无订单记录", "nilDingDan")
{
    setTitle("订单列表");
    allowsSwipeBack = false;
}

void OrderListViewController::viewDidLoad()
{
    PagedListViewController::viewDidLoad();
    tableView()->setBackgroundView(OrderStyle::makeBackground(this));
    auto* gap = new QWidget(this);
    gap->resize(width(), topGap);
    tableView()->setTableHeaderView(gap);
    NotificationCenter::observe(NotificationOrderStatus, this, &OrderListViewController::adoptOrder);
}

void OrderListViewController::appendRecords(const QJsonArray& list)
{
    m_dataMutableArray += Json::records<OrderListModel>(list);
}

int OrderListViewController::heightForRow(IndexPath) const
{
    return rowHeight;
}

TableViewCell* OrderListViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* cell = table.dequeue<OrderViewTableViewCell>();
    cell->setModel(m_dataMutableArray[indexPath.row]);
    return cell;
}

void OrderListViewController::didSelectRow(IndexPath indexPath)
{
    auto* detail = new OrderDetailViewController;
    detail->getOrderDetail(m_dataMutableArray[indexPath.row].id.toLongLong());
    push(detail);
}

// A member without orders still sees the dark page of the orders.
void OrderListViewController::decorateNoDataBackView(ZQNoDataBackView& view)
{
    view.setBackgroundColor(Qt::transparent);
    view.showLabel()->setTextColor(OrderStyle::text);
}

void OrderListViewController::adoptOrder(const QVariant& order)
{
    const auto changed = order.value<MOrder>();
    for (OrderListModel& record : m_dataMutableArray) {
        if (record.id != QString::number(changed.id))
            continue;
        record.status = changed.status;
        if (changed.price)
            record.price = changed.price;
    }
    tableView()->reloadData();
}
