#pragma once

#include "platform/ui/Panel.h"

class Label;

/// The chip of one quick request.
class MsgWantSendCollectionViewCell : public Panel {
    Q_OBJECT

public:
    explicit MsgWantSendCollectionViewCell(QWidget* parent);

    Label* lblTxt = nullptr;
};
