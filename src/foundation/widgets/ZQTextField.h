#pragma once

#include "platform/ui/TextField.h"

/// A field whose text keeps a little away from its left and right edges.
class ZQTextField : public TextField {
    Q_OBJECT

public:
    explicit ZQTextField(QWidget* parent = nullptr);
};
