#pragma once

#include "compose/inputbar/StatusOfKeyboard.h"
#include "platform/list/CollectionView.h"

/// The two tabs under the emoji keys.
class EmojiMenu : public CollectionView, private CollectionViewDelegate {
    Q_OBJECT

public:
    EmojiMenu(const QRect& frame, QWidget* parent);

    /// Gives the tab of `Recent` or of `Emoji` the selected look.
    void select(StatusOfKeyboard status);

signals:
    /// `Recent` or `Emoji`, also when that tab was selected already.
    void tabTapped(StatusOfKeyboard status);

private:
    int numberOfSections() const override;
    int numberOfItems(int) const override { return 1; }
    QWidget* cellForItem(CollectionView& view, IndexPath indexPath) override;
    void didSelectItem(IndexPath indexPath) override;

    StatusOfKeyboard m_selected = StatusOfKeyboard::Emoji;
};
