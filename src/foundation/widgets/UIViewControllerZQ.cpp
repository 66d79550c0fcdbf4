#include "foundation/widgets/UIViewControllerZQ.h"

#include "platform/ui/Button.h"

namespace {

constexpr QSize itemSize(50, 30);

} // namespace

Button* UIViewControllerZQ::navBarItem(const QString& title, NavBarItemType side, const Callback<>& action)
{
    const bool left = side == NavBarItemType::Left;
    Button* item = Button::barItem(title);
    item->setObjectName(left ? "leftNavBarItem" : "rightNavBarItem");
    item->setFontSize(15);
    item->setMinimumSize(itemSize);
    item->setContentAlignment(Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignRight));
    QObject::connect(item, &Button::clicked, item, [action] { action(); });
    return item;
}
