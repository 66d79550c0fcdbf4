#pragma once

#include "foundation/widgets/PagedListViewController.h"
#include "shell/notices/ZQInformModel.h"

/// The official notices, a section each. A tap routes the notice's payload as if it had been pushed.
class CardListController : public PagedListViewController {
    Q_OBJECT

public:
    CardListController();

protected:
    void viewDidLoad() override;

    void removeAllRecords() override { m_dataMutableArray.clear(); }
    void appendRecords(const QJsonArray& list) override;

    int numberOfSections() const override { return static_cast<int>(m_dataMutableArray.size()); }
    int numberOfRows(int /*section*/) const override { return 1; }
    int heightForRow(IndexPath indexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;

private:
    QList<ZQInformModel> m_dataMutableArray;
};
