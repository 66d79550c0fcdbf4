#pragma once

#include "platform/ui/Panel.h"

class ImageView;
class Label;

/// The overlay of a recording: its level above a line of advice.
class VolView : public Panel {
    Q_OBJECT

public:
    VolView(const QRect& frame, QWidget* parent);

    /// Fits the line to its text.
    void updateLbl();

    ImageView* const imgv;
    Label* const lbl;
};
