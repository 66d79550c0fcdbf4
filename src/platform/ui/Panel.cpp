#include "platform/ui/Panel.h"

#include <QPainter>

Panel::Panel(QWidget* parent)
    : Decorated(parent)
{
}

Panel::Panel(const QColor& background, QWidget* parent)
    : Panel(parent)
{
    setBackgroundColor(background);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    decoration().paint(painter, rect());
}
