#include "compose/inputbar/EmojiMenu.h"

#include "compose/inputbar/ColCell1InputVc.h"
#include "compose/inputbar/InputBarStyle.h"
#include "platform/list/ColumnLayout.h"

#include <array>

namespace {

constexpr int tabWidth = 60;

struct Tab {
    const char* title;
    StatusOfKeyboard status;
};

constexpr std::array tabs{Tab{"最近", StatusOfKeyboard::Recent}, Tab{"表情", StatusOfKeyboard::Emoji}};

} // namespace

EmojiMenu::EmojiMenu(const QRect& frame, QWidget* parent)
    : CollectionView(parent)
{
    setObjectName("clvOfMenu");
    setGeometry(frame);
    setBorder(InputBarStyle::borderWidth, InputBarStyle::lightGray);
    setContent(this, std::make_unique<ColumnLayout>(tabs.size(), 1, QSizeF(tabWidth, height()), height()));
}

int EmojiMenu::numberOfSections() const
{
    return tabs.size();
}

QWidget* EmojiMenu::cellForItem(CollectionView& view, IndexPath indexPath)
{
    const Tab& tab = tabs.at(indexPath.section);
    auto* cell = view.dequeue<ColCell1InputVc>();
    cell->showTab(tab.title, tab.status == m_selected);
    return cell;
}

void EmojiMenu::didSelectItem(IndexPath indexPath)
{
    m_selected = tabs.at(indexPath.section).status;
    reloadData();
    emit tabTapped(m_selected);
}
