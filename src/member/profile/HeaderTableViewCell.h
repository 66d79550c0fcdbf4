#pragma once

#include "platform/list/TableViewCell.h"

class ImageView;
class Label;

/// The profile's first row: a title, the round avatar and an arrow.
class HeaderTableViewCell : public TableViewCell {
    Q_OBJECT

public:
    HeaderTableViewCell();

    Label* leftLabel() const { return m_leftLabel; }
    ImageView* headerImageView() const { return m_headerImageView; }

private:
    Label* m_leftLabel;
    ImageView* m_headerImageView;
};
