#pragma once

#include "member/profile/ProfileEditor.h"
#include "platform/list/TableViewDelegate.h"

/// Two rows, of which a tap saves one at once.
class GenderViewController : public ProfileEditor, private TableViewDelegate {
    Q_OBJECT

public:
    void setBackGenderValue(const BackBlock& block) { setBackBlock(block); }

protected:
    void viewDidLoad() override;

private:
    void innerTableView();
    void configureNavigationBar() { setTitle("性别"); }

    int numberOfRows(int section) const override;
    int heightForRow(IndexPath indexPath) const override;
    int heightForHeader(int section) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;
    void fail();

    TableView* m_tableView = nullptr;
    int m_checked = 0;
};
