#include "platform/list/TableViewCell.h"

#include "platform/ui/Hairline.h"

#include <QPainter>

namespace {

constexpr QColor pressedShade(0, 0, 0, 20);

} // namespace

TableViewCell::TableViewCell(QWidget* parent)
    : QWidget(parent)
{
}

void TableViewCell::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void TableViewCell::setBackgroundPainter(BackgroundPainter painter)
{
    m_backgroundPainter = std::move(painter);
    update();
}

void TableViewCell::setPressed(bool pressed)
{
    m_pressed = pressed && m_highlightsOnPress;
    update();
}

void TableViewCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_backgroundPainter)
        m_backgroundPainter(painter, rect());
    else if (m_backgroundColor.isValid())
        painter.fillRect(rect(), m_backgroundColor);
    if (m_pressed)
        painter.fillRect(rect(), pressedShade);
    if (m_separatorColor.isValid())
        Hairline::paint(painter, rect().adjusted(m_separatorInset, 0, 0, 0), Qt::BottomEdge,
                        m_separatorColor);
}
