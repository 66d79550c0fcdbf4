#pragma once

#include "platform/ui/TextField.h"

/// A white field for an amount. Like a decimal pad, it takes only digits and the decimal point.
class TxtFldWithBackGround : public TextField {
    Q_OBJECT

public:
    explicit TxtFldWithBackGround(QWidget* parent = nullptr);
};
