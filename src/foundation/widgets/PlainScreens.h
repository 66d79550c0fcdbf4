#pragma once

#include "platform/list/TableView.h"
#include "platform/ui/ViewController.h"

// Classes that add nothing to their bases; they are here for layouts to name.

class MeViewController : public ViewController {};

class candel : public ViewController {};

class AUITableView : public TableView {
public:
    using TableView::TableView;
};

/// A screen that is one empty table.
class aTableViewController : public ViewController {
protected:
    void viewDidLoad() override { (new AUITableView(this))->setGeometry(rect()); }
};
