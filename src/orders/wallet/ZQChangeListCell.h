#pragma once

#include "platform/list/TableViewCell.h"

#include <memory>

class Ui_ZQChangeListCell;
struct ZQChangeListModel;

/// A row of the transaction list.
class ZQChangeListCell : public TableViewCell {
    Q_OBJECT

public:
    ZQChangeListCell();
    ~ZQChangeListCell() override;

    void setModel(const ZQChangeListModel& movement);

private:
    std::unique_ptr<Ui_ZQChangeListCell> m_ui;
};
