#pragma once

#include "platform/list/TableViewCell.h"

class ImageView;
class Label;

/// The row of a place: its name, its address and the mark of the chosen one.
class AddressTableViewCell : public TableViewCell {
public:
    static constexpr int rowHeight = 49;
    static constexpr int textInset = 15;

    AddressTableViewCell();

    /// Without a title the subtitle has the row to itself.
    void setTexts(const QString& title, const QString& subtitle);
    void setChosen(bool chosen);

private:
    ImageView* m_imgvChoose;
    Label* m_lblSubtitle;
    Label* m_lblTitle;
};
