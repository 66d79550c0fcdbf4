#include "compose/places/FrequentAddressList.h"

#include "compose/places/MyAddress2TableViewCell.h"
#include "platform/ui/Theme.h"

namespace {

constexpr QColor groupedBackground(239, 239, 244);
constexpr int headerHeight = 12;
constexpr int emptyHeaderHeight = 1;

} // namespace

FrequentAddressList::FrequentAddressList(QWidget* parent)
    : TableView(parent)
{
    setObjectName("hisTableView");
    setBackgroundColor(groupedBackground);
    setSeparator(Theme::hairline);
    setDelegate(this);
}

void FrequentAddressList::setAddresses(const QList<MAddress>& addresses)
{
    m_arrAddress = addresses;
    m_selectedHisRow = -1;
    for (int row = 0; row < addresses.size(); ++row) {
        if (addresses[row].isDefault)
            m_selectedHisRow = row;
    }
    reloadData();
}

int FrequentAddressList::heightForRow(IndexPath) const
{
    return MyAddress2TableViewCell::rowHeight;
}

int FrequentAddressList::heightForHeader(int) const
{
    return m_arrAddress.isEmpty() ? emptyHeaderHeight : headerHeight;
}

TableViewCell* FrequentAddressList::cellForRow(TableView& table, IndexPath indexPath)
{
    auto* cell = table.dequeue<MyAddress2TableViewCell>();
    cell->setAddress(m_arrAddress[indexPath.row]);
    cell->setChosen(indexPath.row == m_selectedHisRow);
    return cell;
}

void FrequentAddressList::didSelectRow(IndexPath indexPath)
{
    m_selectedHisRow = indexPath.row;
    reloadData();
    emit rowTapped();
}
