#pragma once

#include "foundation/widgets/PagedListViewController.h"
#include "orders/wallet/ZQChangeListModel.h"

/// The movements of the wallet.
class ZQChangeListController : public PagedListViewController {
    Q_OBJECT

public:
    ZQChangeListController();

    /// Asks for the next page.
    void dataToWalletSeq() { dataToUpdate(); }

protected:
    void viewDidLoad() override { creatChangeListView(); }
    void viewWillAppear() override { dataToWalletSeq(); }

    void appendRecords(const QJsonArray& list) override;
    void removeAllRecords() override { m_dataMutableArray.clear(); }

    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    int numberOfRows(int /*section*/) const override { return int(m_dataMutableArray.size()); }
    int heightForRow(IndexPath) const override;
    void didSelectRow(IndexPath indexPath) override;

private:
    void creatChangeListView();

    QList<ZQChangeListModel> m_dataMutableArray;
};
