#pragma once

#include "platform/ui/Label.h"

/// A white count on a red pill, as wide as its text and hidden without one.
class Badge : public Label {
    Q_OBJECT

public:
    explicit Badge(QWidget* parent);

    void setValue(const QString& value);
};
