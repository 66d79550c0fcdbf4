#include "platform/ui/Hairline.h"

#include <QPainter>

Hairline::Hairline(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Hairline::Hairline(const QRect& frame, QWidget* parent)
    : Hairline(parent)
{
    setGeometry(frame);
}

void Hairline::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void Hairline::paint(QPainter& painter, const QRectF& frame, Qt::Edge edge, const QColor& color)
{
    const qreal pixel = 1 / painter.device()->devicePixelRatioF();
    QRectF line = frame;
    switch (edge) {
    case Qt::TopEdge:
        line.setHeight(pixel);
        break;
    case Qt::BottomEdge:
        line.setTop(frame.bottom() - pixel);
        break;
    case Qt::LeftEdge:
        line.setWidth(pixel);
        break;
    case Qt::RightEdge:
        line.setLeft(frame.right() - pixel);
        break;
    }
    painter.fillRect(line, color);
}

void Hairline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), width() >= height() ? Qt::BottomEdge : Qt::LeftEdge, m_color);
}
