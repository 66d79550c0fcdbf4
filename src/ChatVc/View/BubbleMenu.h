#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Overlay.h"

#include <QList>

/// A row of commands that points at a bubble. A touch anywhere else closes it.
class BubbleMenu : public Overlay {
public:
    struct Item {
        QString title;
        Callback<> action;
    };

    /// Both frames are in the window. The menu stays within `room`: above the bubble, else below or on it.
    static BubbleMenu* show(const QList<Item>& items, const QRect& bubble, const QRect& room);

private:
    BubbleMenu(const QList<Item>& items, const QRect& bubble, const QRect& room);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override { remove(); }

    QRect m_plate;
    QPolygon m_pointer;
    qsizetype m_itemCount;
};
