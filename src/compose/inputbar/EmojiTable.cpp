#include "compose/inputbar/EmojiTable.h"

#include <QStringList>

#include <array>

namespace {

// clang-format off
constexpr std::array<const char*, EmojiTable::nbOfPageEmoji> emojiArray{
    "😀 😁 😂 😃 😄 😅 😆 😇 😈 👿 😉 😊 ☺️ 😋 😌 😍 😎 😏 😐 😑 😒 😓 😔",
    "😕 😖 😗 😘 😙 😚 😛 😜 😝 😞 😟 😠 😡 😢 😣 😤 😥 😦 😧 😨 😩 😪 😫",
    "😬 😭 😮 😯 😰 😱 😲 😳 😴 😵 😶 😷 👦 👧 👨 👩 👮 👼 🎅 👻 💩 👽 💏",
    "👏 👍 👎 👌 ✌️ 👊 ✊ 💪 👐 🙏 🌷 🌹 🌻 🐭 🐯 🐰 🐘 🐱 🐴 🐑 🐓 🐫 🐷",
    "🐶 🐼 🐵 🐲 🐠 🐄 🐝 🐞 ⚡ 🌙 ☀️ 💦 ☔ 🌚 🌝 🍎 🍉 🍌 🍇 🍗 🍚 🍵 🍻",
    "🎂 🎁 🎉 ❤️ 💔 💘 🚦 🚕 🚊 ✈️ 💰 💊 💣 🔫 ㊗️ 🚫 🔞 📢 🚅 🚧 🚲 🏥 🏢",
    "🏡 📬 ⚽ 🏀 ✅ ❌ ⚠️ ▶️ 🔵 ❔ ❕",
};
// clang-format on

} // namespace

QString EmojiTable::getEmojiInAll(int section, int row)
{
    const int slot = slotOf(section, row);
    if (slot == deleteSlot)
        return deleteMark;
    return QString(emojiArray.at(section / nbOfIndexOfEveryPageEmoji)).split(' ').value(slot);
}
