#include "shell/notices/CardListController.h"

#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "platform/ui/Theme.h"
#include "shell/AppDelegate.h"
#include "shell/notices/CardListCell.h"

CardListController::CardListController()
    : PagedListViewController(KAPIServiceExtension::notificationOfCardList, "暂无通知记录", "nilNotifine")
{
    allowsSwipeBack = false;
}

void CardListController::viewDidLoad()
{
    setTitle("官方通知");
    PagedListViewController::viewDidLoad();
    tableView()->setBackgroundColor(Theme::background);
}

void CardListController::appendRecords(const QJsonArray& list)
{
    m_dataMutableArray += Json::records<ZQInformModel>(list);
}

int CardListController::heightForRow(IndexPath) const
{
    return CardListCell::rowHeight;
}

TableViewCell* CardListController::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* cell = table.dequeue<CardListCell>();
    cell->setModel(m_dataMutableArray.at(indexPath.section));
    return cell;
}

void CardListController::didSelectRow(IndexPath indexPath)
{
    AppDelegate::shared()->dealNotificationInfo(
        HelpCommon::dictionaryWithJsonString(m_dataMutableArray.at(indexPath.section).params));
}
