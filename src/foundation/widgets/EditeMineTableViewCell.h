#pragma once

#include "platform/list/TableViewCell.h"

class ImageView;
class Label;

/// A row with a title on the left, a value on the right and an arrow.
class EditeMineTableViewCell : public TableViewCell {
    Q_OBJECT

public:
    explicit EditeMineTableViewCell(QWidget* parent = nullptr);
    /// A row outside any table; the caller owns it.
    static EditeMineTableViewCell* loadOrderViewTableView() { return new EditeMineTableViewCell; }

    Label* leftLabel() const { return m_leftLabel; }
    Label* rightLabel() const { return m_rightLabel; }
    ImageView* forwardImageView() const { return m_forwardImageView; }

private:
    Label* m_leftLabel;
    Label* m_rightLabel;
    ImageView* m_forwardImageView;
};
