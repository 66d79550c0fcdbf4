#include "ChatVc/View/BubbleMenu.h"

#include "platform/ui/Button.h"
#include "platform/ui/Theme.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QSize itemSize{60, 38};
constexpr int pointerSize = 7;
constexpr int margin = 4;
constexpr int plateRadius = 8;
constexpr int fontSize = 14;
constexpr int dividerInset = 11;
constexpr QColor dividerColor{255, 255, 255, 50};

} // namespace

BubbleMenu* BubbleMenu::show(const QList<Item>& items, const QRect& bubble, const QRect& room)
{
    auto* menu = new BubbleMenu(items, bubble & room, room);
    menu->showInWindow();
    return menu;
}

BubbleMenu::BubbleMenu(const QList<Item>& items, const QRect& bubble, const QRect& room)
    : m_plate(0, 0, int(items.size()) * itemSize.width(), itemSize.height())
    , m_itemCount(items.size())
{
    const int needed = itemSize.height() + pointerSize + 2 * margin;
    const bool fitsAbove = bubble.top() - room.top() >= needed;
    const bool below = !fitsAbove && room.bottom() - bubble.bottom() >= needed;
    const int x = bubble.center().x();
    const int tip = below       ? bubble.bottom() + margin
                    : fitsAbove ? bubble.top() - margin
                                : bubble.center().y();
    const int root = tip + (below ? pointerSize : -pointerSize);
    m_pointer << QPoint(x - pointerSize, root) << QPoint(x, tip) << QPoint(x + pointerSize, root);
    m_plate.moveTo(std::clamp(x - m_plate.width() / 2, margin, width() - margin - m_plate.width()),
                   below ? root : root - m_plate.height());

    QRect frame(m_plate.topLeft(), itemSize);
    for (const Item& item : items) {
        auto* button = new Button(item.title, this);
        button->setFontSize(fontSize);
        button->setTitleColor(Qt::white);
        button->setGeometry(frame);
        frame.translate(itemSize.width(), 0);
        connect(button, &Button::clicked, this, [this, action = item.action] {
            remove();
            action();
        });
    }
}

void BubbleMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::bar);
    painter.drawRoundedRect(m_plate, plateRadius, plateRadius);
    painter.drawPolygon(m_pointer);
    for (int item = 1; item < m_itemCount; ++item) {
        painter.fillRect(m_plate.left() + item * itemSize.width(), m_plate.top() + dividerInset, 1,
                         m_plate.height() - 2 * dividerInset, dividerColor);
    }
}
