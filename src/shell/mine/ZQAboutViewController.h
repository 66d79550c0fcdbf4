#pragma once

#include "platform/list/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

/// The About page: the logo, the version, and the ways to the introduction and the terms.
class ZQAboutViewController : public ViewController, private TableViewDelegate {
    Q_OBJECT

protected:
    void viewDidLoad() override;

private:
    void addHeader();
    void addTable();
    void addSmallPrint(const QString& text, int top);

    int numberOfRows(int section) const override;
    int heightForRow(IndexPath indexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;
};
