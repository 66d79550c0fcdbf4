#include "platform/ui/Decorated.h"

#include <QPainter>

void Decoration::paint(QPainter& painter, const QRectF& frame) const
{
    if (borderWidth <= 0 && cornerRadius <= 0) {
        if (background.alpha() > 0)
            painter.fillRect(frame, background);
        return;
    }
    const qreal inset = borderWidth / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(borderWidth > 0 ? QPen(borderColor, borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(background);
    painter.drawRoundedRect(frame.adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
    painter.restore();
}
