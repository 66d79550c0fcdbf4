#pragma once

#include "compose/places/MAddress.h"
#include "platform/list/TableView.h"

/// The member's frequent addresses, of which the default one is chosen at first.
class FrequentAddressList : public TableView, private TableViewDelegate {
    Q_OBJECT

public:
    explicit FrequentAddressList(QWidget* parent = nullptr);

    using TableView::cellForRow;

    void setAddresses(const QList<MAddress>& addresses);
    /// -1 while none is chosen.
    int selectedHisRow() const { return m_selectedHisRow; }

signals:
    void rowTapped();

private:
    int numberOfRows(int) const override { return int(m_arrAddress.size()); }
    int heightForRow(IndexPath) const override;
    int heightForHeader(int) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;

    QList<MAddress> m_arrAddress;
    int m_selectedHisRow = -1;
};
