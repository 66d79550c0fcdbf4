#pragma once

#include "platform/list/TableViewCell.h"

class ImageView;
class Label;

/// A labelled row of the order detail.
class OrderDetailTableViewCell : public TableViewCell {
    Q_OBJECT

public:
    OrderDetailTableViewCell();

    ImageView* img() const { return m_img; }
    Label* title() const { return m_title; }
    Label* content() const { return m_content; }

private:
    ImageView* m_img;
    Label* m_title;
    Label* m_content;
};
