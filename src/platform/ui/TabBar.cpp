#include "platform/ui/TabBar.h"

#include "platform/ui/Badge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/Images.h"
#include "platform/ui/Screen.h"

#include <QPainter>

namespace {

constexpr QColor barColor(250, 250, 250);
constexpr QColor idleColor(158, 158, 165);
constexpr int titleFontSize = 11;
constexpr QMargins itemMargins(0, 4, 0, 0);
constexpr QPoint badgeOffset(7, 3); ///< From the middle of an item's top edge.

} // namespace

TabBar::TabBar(QWidget* parent)
    : Panel(barColor, parent)
{
    resize(Screen::width(), Screen::tabBarHeight);
}

void TabBar::addItem(const QString& title, const QString& imageName)
{
    const int index = m_items.size();
    auto* button = new Button(title, this);
    button->setObjectName(QString("tab%1").arg(index));
    button->setFontSize(titleFontSize);
    button->setImageAbove(true);
    button->setSpacing(0);
    button->setContentsMargins(itemMargins);
    button->show();
    connect(button, &Button::clicked, this, [this, index] { emit itemTapped(index); });
    m_items.append({button, new Badge(button), imageName});
    refresh();
}

void TabBar::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    refresh();
}

void TabBar::setTintColor(const QColor& color)
{
    m_tint = color;
    refresh();
}

QString TabBar::badgeValue(int index) const
{
    return m_items.at(index).badge->text();
}

void TabBar::setBadgeValue(int index, const QString& value)
{
    m_items.at(index).badge->setValue(value);
}

void TabBar::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);
    QPainter painter(this);
    Hairline::paint(painter, rect(), Qt::TopEdge);
}

void TabBar::refresh()
{
    for (int index = 0; index < m_items.size(); ++index) {
        const auto& [button, badge, imageName] = m_items.at(index);
        const int itemWidth = width() / m_items.size();
        const QColor color = index == m_selectedIndex ? m_tint : idleColor;
        button->setGeometry(index * itemWidth, 0, itemWidth, height());
        button->setTitleColor(color);
        button->setImage(Images::tinted(Images::named(imageName), color));
        badge->move(QPoint(itemWidth / 2, 0) + badgeOffset);
    }
}
