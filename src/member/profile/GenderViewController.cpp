#include "member/profile/GenderViewController.h"

#include "foundation/account/UserModel.h"
#include "member/form/Form.h"
#include "member/profile/GenderTableViewCell.h"
#include "member/profile/Sex.h"
#include "platform/list/TableView.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/Theme.h"

#include <array>

namespace {

constexpr std::array rows{Sex::male, Sex::female};
constexpr int headerHeight = 20;

} // namespace

void GenderViewController::viewDidLoad()
{
    m_checked = value == Sex::text(Sex::male) ? Sex::male : Sex::female;
    innerTableView();
    configureNavigationBar();
}

void GenderViewController::innerTableView()
{
    m_tableView = new TableView(this);
    m_tableView->setGeometry(rect());
    m_tableView->setSeparator(Theme::hairline, Form::margin);
    m_tableView->setDelegate(this);
}

int GenderViewController::numberOfRows(int) const
{
    return rows.size();
}

int GenderViewController::heightForRow(IndexPath) const
{
    return Form::rowHeight;
}

int GenderViewController::heightForHeader(int) const
{
    return headerHeight;
}

TableViewCell* GenderViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    const int sex = rows.at(indexPath.row);
    auto* cell = table.dequeue<GenderTableViewCell>();
    cell->fill(Sex::text(sex), sex == m_checked);
    return cell;
}

void GenderViewController::didSelectRow(IndexPath indexPath)
{
    if (isSending())
        return;
    const int sex = rows.at(indexPath.row);
    m_checked = sex;
    m_tableView->reloadData();
    send({.changes = {{"sex", QString::number(sex)}},
          .rowText = Sex::text(sex),
          .store = [sex](UserModel& member) { member.sex = sex; }},
         {this, &GenderViewController::fail});
}

void GenderViewController::fail()
{
    StatusOverlay::showError("保存失败");
    pop();
}
