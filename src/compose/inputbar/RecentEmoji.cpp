#include "compose/inputbar/RecentEmoji.h"

#include "compose/inputbar/EmojiTable.h"
#include "foundation/util/SharedValues.h"
#include "platform/core/PropertyList.h"

namespace {

constexpr auto listKey = "emoji";

bool isEmojiList(const QVariantMap& file)
{
    return PropertyList::holdsOnly(file[listKey], QMetaType::QVariantList, QMetaType::QString);
}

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
    return PropertyList::read(m_path, isEmojiList).value(listKey).toStringList();
}

void RecentEmoji::use(const QString& emoji)
{
    catchUp();
    m_emojiRecent.removeOne(emoji);
    m_emojiRecent.prepend(emoji);
    save();
}

void RecentEmoji::markDeleteKey()
{
    catchUp();
    m_emojiRecent[EmojiTable::deleteSlot] = EmojiTable::deleteMark;
    save();
}

void RecentEmoji::catchUp()
{
    if (const QStringList stored = getEmoji(); stored.size() >= EmojiTable::slotsOfPage)
        m_emojiRecent = stored;
}

void RecentEmoji::save() const
{
    PropertyList::write(m_path, QVariantMap{{listKey, QVariant(m_emojiRecent).toList()}});
}
