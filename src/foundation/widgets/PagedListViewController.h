#pragma once

#include "foundation/widgets/Pager.h"
#include "platform/list/TableView.h"
#include "platform/ui/ViewController.h"

class ZQNoDataBackView;

/// A screen that is one list from the server: a table with pull to refresh, a load-more footer and an empty
/// view. A subclass keeps the records and is the table's delegate.
class PagedListViewController : public ViewController, protected TableViewDelegate {
    Q_OBJECT

public:
    /// There once the view has loaded.
    TableView* tableView() const { return m_tableView; }
    Pager& pager() { return m_pager; }

    /// Asks for the next page, unless one is on its way or the list has ended.
    void dataToUpdate() { m_pager.loadMore(); }

protected:
    PagedListViewController(Pager::Call call, QString emptyText, QString emptyImageName);

    /// Makes the table and asks for the first page.
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

    /// The table is reloaded after these two.
    virtual void removeAllRecords() = 0;
    virtual void appendRecords(const QJsonArray& list) = 0;

    void creatNoDataBackView();
    void nilNoDataBackView();
    /// Gives the view that the member sees while there is nothing at all the look of this list.
    virtual void decorateNoDataBackView(ZQNoDataBackView& /*view*/) {}

private:
    void refresh();
    void showFirstPage(const QJsonArray& list, bool hasData);
    void showPage(const QJsonArray& list);
    void endRefreshing();

    Pager m_pager;
    QString m_emptyText;
    QString m_emptyImageName;
    TableView* m_tableView = nullptr;
    ZQNoDataBackView* m_noDataBackView = nullptr;
};
