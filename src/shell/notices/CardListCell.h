#pragma once

#include "platform/list/TableViewCell.h"

class ImageView;
class Label;
struct ZQInformModel;

/// A notice as a card: title, date, picture and two lines of summary.
class CardListCell : public TableViewCell {
    Q_OBJECT

public:
    static constexpr int rowHeight = 334;

    explicit CardListCell(QWidget* parent = nullptr);

    void setModel(const ZQInformModel& notice);

private:
    Label* m_title;
    Label* m_pushTime;
    Label* m_brife;
    ImageView* m_img;
};
