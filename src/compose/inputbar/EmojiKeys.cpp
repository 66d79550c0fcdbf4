#include "compose/inputbar/EmojiKeys.h"

#include "compose/inputbar/ColCell1InputVc.h"
#include "compose/inputbar/EmojiTable.h"
#include "platform/list/ColumnLayout.h"

using namespace EmojiTable;

EmojiKeys::EmojiKeys(const QRect& frame, int pages, qreal keyHeight, KeyText keyText, QWidget* parent)
    : CollectionView(parent)
    , m_pages(pages)
    , m_keyText(std::move(keyText))
{
    setGeometry(frame);
    const QSizeF keySize(qreal(width()) / nbOfIndexOfEveryPageEmoji, keyHeight);
    setContent(this, std::make_unique<ColumnLayout>(pages * nbOfIndexOfEveryPageEmoji, rowsOfPage, keySize,
                                                    height()));
}

int EmojiKeys::numberOfSections() const
{
    return m_pages * nbOfIndexOfEveryPageEmoji;
}

int EmojiKeys::numberOfItems(int) const
{
    return rowsOfPage;
}

QWidget* EmojiKeys::cellForItem(CollectionView& view, IndexPath indexPath)
{
    auto* cell = view.dequeue<ColCell1InputVc>();
    cell->showKey(m_keyText(indexPath.section, indexPath.row));
    return cell;
}

void EmojiKeys::didSelectItem(IndexPath indexPath)
{
    if (slotOf(indexPath.section, indexPath.row) == deleteSlot)
        emit deleteTapped();
    else if (const QString emoji = m_keyText(indexPath.section, indexPath.row); !emoji.isEmpty())
        emit emojiTapped(emoji);
}
