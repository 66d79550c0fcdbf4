#include "platform/list/PageControl.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize dotFrame(16, 20);
constexpr qreal dotRadius = 3;

} // namespace

PageControl::PageControl(QWidget* parent)
    : QWidget(parent)
{
}

void PageControl::setNumberOfPages(int count)
{
    m_numberOfPages = std::max(count, 1);
    setCurrentPage(m_currentPage);
}

void PageControl::setCurrentPage(int page)
{
    m_currentPage = std::clamp(page, 0, m_numberOfPages - 1);
    update();
}

void PageControl::setColors(const QColor& indicator, const QColor& currentIndicator)
{
    m_color = indicator;
    m_currentColor = currentIndicator;
    update();
}

QSize PageControl::sizeHint() const
{
    return {m_numberOfPages * dotFrame.width(), dotFrame.height()};
}

void PageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_numberOfPages; ++page) {
        painter.setBrush(page == m_currentPage ? m_currentColor : m_color);
        const QPointF centre(firstDotLeft() + (page + 0.5) * dotFrame.width(), height() / 2.0);
        painter.drawEllipse(centre, dotRadius, dotRadius);
    }
}

void PageControl::mousePressEvent(QMouseEvent* event)
{
    setCurrentPage((event->pos().x() - firstDotLeft()) / dotFrame.width());
    emit valueChanged(m_currentPage);
}

int PageControl::firstDotLeft() const
{
    return (width() - sizeHint().width()) / 2;
}
