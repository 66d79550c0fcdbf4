#include "compose/inputbar/EmojiMenu.h"

#include "compose/inputbar/ColCell1InputVc.h"
#include "compose/inputbar/InputBarStyle.h"
#include "platform/list/ColumnLayout.h"

#include <array>
#include <utility>

namespace {

constexpr int tabWidth = 60;

struct Tab {
    const char* title;
    StatusOfKeyboard status;
};

constexpr std::array titleCellInClvOfMenu{Tab{"最近", StatusOfKeyboard::Recent},
                                          Tab{"表情", StatusOfKeyboard::Emoji}};

} // namespace

EmojiMenu::EmojiMenu(const QRect& frame, QWidget* parent)
    : CollectionView(parent)
{
    setObjectName("clvOfMenu");
    setGeometry(frame);
    setBorder(InputBarStyle::borderWidth, InputBarStyle::lightGray);
    setContent(this, std::make_unique<ColumnLayout>(titleCellInClvOfMenu.size(), 1,
                                                    QSizeF(tabWidth, height()), height()));
}

void EmojiMenu::select(StatusOfKeyboard status)
{
    if (std::exchange(m_selected, status) != status)
        reloadData();
}

int EmojiMenu::numberOfSections() const
{
    return titleCellInClvOfMenu.size();
}

QWidget* EmojiMenu::cellForItem(CollectionView& view, IndexPath indexPath)
{
    const Tab& tab = titleCellInClvOfMenu.at(indexPath.section);
    auto* cell = view.dequeue<ColCell1InputVc>();
    cell->showTab(tab.title, tab.status == m_selected);
    return cell;
}

void EmojiMenu::didSelectItem(IndexPath indexPath)
{
    emit tabTapped(titleCellInClvOfMenu.at(indexPath.section).status);
}
