#pragma once

#include "platform/ui/Panel.h"

class ImageView;
class Label;

/// The white page with a picture and a line of text that stands for an empty list.
class ZQNoDataBackView : public Panel {
    Q_OBJECT

public:
    ZQNoDataBackView(const QString& content, const QImage& image, QWidget* parent);

    ImageView* showImageView() const { return m_showImageView; }
    Label* showLabel() const { return m_showLabel; }

private:
    ImageView* m_showImageView;
    Label* m_showLabel;
};
