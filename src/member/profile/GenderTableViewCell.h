#pragma once

#include "platform/list/TableViewCell.h"

class ImageView;
class Label;

/// A choice with a check mark.
class GenderTableViewCell : public TableViewCell {
    Q_OBJECT

public:
    GenderTableViewCell();

    void fill(const QString& text, bool checked);

private:
    Label* m_leftL;
    ImageView* m_rightImg;
};
