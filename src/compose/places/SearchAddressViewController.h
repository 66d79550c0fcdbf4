#pragma once

#include "compose/places/SearchAddressViewControllerDelegate.h"
#include "platform/core/WeakDelegate.h"
#include "platform/list/TableViewDelegate.h"
#include "platform/map/SuggestionSearch.h"
#include "platform/ui/ViewController.h"

class TextField;

/// A search field in the navigation bar above the places that are suggested for its text.
class SearchAddressViewController : public ViewController, private TableViewDelegate {
    Q_OBJECT

public:
    WeakDelegate<SearchAddressViewControllerDelegate> aSearchAddressViewControllerDelegate;

protected:
    void viewDidLoad() override;
    void viewWillDisappear() override;

private:
    void buildSearchField();
    void textFieldDidChange(const QString& text);
    void textFieldShouldReturn();
    void requestSuggestions();
    void didReceive(const SuggestionSearch::Reply& reply);
    void showResult(const QList<MapPlace>& places);

    int numberOfRows(int) const override { return int(m_result.size()); }
    int heightForRow(IndexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;

    TableView* m_tvShow = nullptr;
    TextField* m_txfSearch = nullptr;
    SuggestionSearch m_search;
    QList<MapPlace> m_result;
    int m_selectedRow = -1;
};
