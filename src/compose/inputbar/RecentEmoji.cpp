#include "compose/inputbar/RecentEmoji.h"

#include "compose/inputbar/EmojiTable.h"
#include "foundation/util/SharedValues.h"
#include "platform/core/PropertyList.h"

#include <algorithm>

namespace {

constexpr auto listKey = "emoji";

} // namespace

RecentEmoji::RecentEmoji()
    : m_path(copyBundlePlistToDocuments("emoji", "plist"))
    , m_emojiRecent(getEmoji())
{
    if (m_emojiRecent.size() < EmojiTable::slotsOfPage)
        m_emojiRecent.resize(EmojiTable::slotsOfPage);
    m_emojiRecent[EmojiTable::deleteSlot] = "❌";
}

QStringList RecentEmoji::getEmoji() const
{
    const QVariantList stored = PropertyList::read(m_path).toMap().value(listKey).toList();
    const auto isText = [](const QVariant& entry) { return entry.typeId() == QMetaType::QString; };
    return std::ranges::all_of(stored, isText) ? QVariant(stored).toStringList() : QStringList();
}

void RecentEmoji::use(const QString& emoji)
{
    m_emojiRecent.removeOne(emoji);
    m_emojiRecent.prepend(emoji);
    save();
}

void RecentEmoji::markDeleteKey()
{
    m_emojiRecent[EmojiTable::deleteSlot] = EmojiTable::deleteMark;
    save();
}

void RecentEmoji::save() const
{
    PropertyList::write(m_path, QVariantMap{{listKey, QVariant(m_emojiRecent).toList()}});
}
