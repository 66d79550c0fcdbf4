#include "foundation/widgets/PagedListViewController.h"

#include "foundation/widgets/ZQNoDataBackView.h"
#include "platform/ui/Images.h"
#include "platform/ui/Screen.h"

PagedListViewController::PagedListViewController(Pager::Call call, QString emptyText, QString emptyImageName)
    : m_pager(std::move(call))
    , m_emptyText(std::move(emptyText))
    , m_emptyImageName(std::move(emptyImageName))
{
}

void PagedListViewController::viewDidLoad()
{
    m_tableView = new TableView(this);
    m_tableView->setObjectName("tableView");
    m_tableView->setGeometry(rect());
    m_tableView->setDelegate(this);
    m_tableView->setRefreshHeader({this, &PagedListViewController::refresh});
    connect(&m_pager, &Pager::firstPageArrived, this, &PagedListViewController::showFirstPage);
    connect(&m_pager, &Pager::nextPageArrived, this, &PagedListViewController::showPage);
    connect(&m_pager, &Pager::finished, this, &PagedListViewController::endRefreshing);
    refresh();
}

void PagedListViewController::resizeEvent(QResizeEvent*)
{
    if (m_tableView)
        m_tableView->resize(size());
}

void PagedListViewController::refresh()
{
    if (!m_tableView->loadMoreFooter())
        m_tableView->setLoadMoreFooter({this, &PagedListViewController::dataToUpdate});
    m_pager.refresh();
}

void PagedListViewController::showFirstPage(const QJsonArray& list, bool hasData)
{
    removeAllRecords();
    showPage(list);
    if (!hasData)
        creatNoDataBackView();
}

void PagedListViewController::showPage(const QJsonArray& list)
{
    appendRecords(list);
    m_tableView->reloadData();
    if (!list.isEmpty())
        nilNoDataBackView();
}

void PagedListViewController::endRefreshing()
{
    m_tableView->refreshHeader()->endRefreshing();
    if (m_pager.hasEnded())
        m_tableView->removeLoadMoreFooter();
    else
        m_tableView->loadMoreFooter()->endRefreshing();
}

// It lies under the header and lets touches through, so that an empty list can still be pulled down.
void PagedListViewController::creatNoDataBackView()
{
    if (m_noDataBackView)
        return;
    m_noDataBackView = new ZQNoDataBackView(m_emptyText, Images::named(m_emptyImageName), m_tableView);
    m_noDataBackView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noDataBackView->setGeometry(Screen::bounds());
    m_noDataBackView->stackUnder(m_tableView->refreshHeader());
    decorateNoDataBackView(*m_noDataBackView);
    m_noDataBackView->show();
}

void PagedListViewController::nilNoDataBackView()
{
    delete std::exchange(m_noDataBackView, nullptr);
}
