#pragma once

#include "compose/inputbar/RecentEmoji.h"
#include "compose/inputbar/StatusOfKeyboard.h"

#include <QWidget>

class CollectionView;
class EmojiKeys;
class EmojiMenu;

/// The emoji pages or the recent emoji, above the menu that chooses between them and the send key.
class EmojiPanel : public QWidget {
    Q_OBJECT

public:
    EmojiPanel(QSize size, QWidget* parent);

    /// The text without the last character that a reader sees, of however many units that is.
    static QString reduceOne(const QString& text);

    void showPages();
    void showRecent();
    CollectionView* clvOfKeyBoard() const;

signals:
    void emojiTapped(const QString& emoji);
    void deleteTapped();
    void tabTapped(StatusOfKeyboard status);
    void sendTapped();

private:
    void initClvOfKeyBoard();
    void initClvOfRecent();
    void initClvOfMenu();
    void forwardTaps(const EmojiKeys* keys);

    RecentEmoji m_recent;
    EmojiKeys* m_clvOfKeyBoard = nullptr;
    EmojiKeys* m_clvOfRecent = nullptr;
    EmojiMenu* m_clvOfMenu = nullptr;
};
