#include "orders/wallet/ZQChangeListController.h"

#include "foundation/util/Json.h"
#include "foundation/widgets/UITableViewCommon.h"
#include "orders/wallet/ZQChangeDetailController.h"
#include "orders/wallet/ZQChangeListCell.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int rowHeight = 68;
constexpr int lineInset = 10;

} // namespace

ZQChangeListController::ZQChangeListController()
    : PagedListViewController(KAPIServiceExtension::walletSeq, "暂无交易记录", "nilJiaoYi")
{
    setTitle("交易记录");
    setBackgroundColor(Theme::background);
}

void ZQChangeListController::creatChangeListView()
{
    PagedListViewController::viewDidLoad();
    tableView()->setBackgroundColor(Theme::surface);
}

void ZQChangeListController::appendRecords(const QJsonArray& list)
{
    m_dataMutableArray += Json::records<ZQChangeListModel>(list);
}

TableViewCell* ZQChangeListController::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* cell = table.dequeue<ZQChangeListCell>();
    UITableViewCommon::addLineforPlainCell(table, *cell, indexPath, lineInset);
    cell->setModel(m_dataMutableArray[indexPath.row]);
    return cell;
}

int ZQChangeListController::heightForRow(IndexPath) const
{
    return rowHeight;
}

void ZQChangeListController::didSelectRow(IndexPath indexPath)
{
    const ZQChangeListModel& movement = m_dataMutableArray[indexPath.row];
    auto* detail = new ZQChangeDetailController;
    detail->idValue = QString::number(movement.ID);
    detail->body = movement.type;
    detail->timeStart = movement.timeStart;
    detail->tranNum = movement.tranNum;
    detail->totalFee = movement.totalFee;
    detail->status = movement.status;
    push(detail);
}
