#pragma once

#include <QString>

/// The emoji of the keyboard. A section is one column of keys, counted on from page to page.
namespace EmojiTable {

constexpr int nbOfPageEmoji = 7;
constexpr int nbOfIndexOfEveryPageEmoji = 8; ///< Keys in a row.
constexpr int rowsOfPage = 3;
constexpr int slotsOfPage = nbOfIndexOfEveryPageEmoji * rowsOfPage;
constexpr int deleteSlot = slotsOfPage - 1;
constexpr auto deleteMark = "@";

/// The place of a key on its page, counted row by row.
constexpr int slotOf(int section, int row)
{
    return section % nbOfIndexOfEveryPageEmoji + nbOfIndexOfEveryPageEmoji * row;
}

/// An emoji, the delete mark, or the empty text of a blank key.
QString getEmojiInAll(int section, int row);

} // namespace EmojiTable
