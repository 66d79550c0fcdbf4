#pragma once

#include "foundation/widgets/PagedListViewController.h"
#include "orders/wallet/ZQChangeListModel.h"

/// The movements of the wallet.
class ZQChangeListController : public PagedListViewController {
    Q_OBJECT

public:
    ZQChangeListController();

protected:
    void viewWillAppear() override { dataToUpdate(); }

    void appendRecords(const QJsonArray& list) override;
    void removeAllRecords() override { m_dataMutableArray.clear(); }

    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    int numberOfRows(int /*section*/) const override { return int(m_dataMutableArray.size()); }
    int heightForRow(IndexPath) const override;
    void didSelectRow(IndexPath indexPath) override;

private:
    QList<ZQChangeListModel> m_dataMutableArray;
};
