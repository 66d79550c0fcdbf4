#pragma once

#include "platform/ui/Decorated.h"

/// A plain view: a colour, round corners, a border.
class Panel : public Decorated<QWidget> {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);
    Panel(const QColor& background, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
