#pragma once

#include "platform/list/CollectionView.h"

#include <functional>

/// Pages of three rows of eight keys. The last key of each page deletes, and a blank one does nothing.
class EmojiKeys : public CollectionView, private CollectionViewDelegate {
    Q_OBJECT

public:
    /// The text of the key in a column, counted on from page to page, and a row.
    using KeyText = std::function<QString(int section, int row)>;

    EmojiKeys(const QRect& frame, int pages, qreal keyHeight, KeyText keyText, QWidget* parent);

signals:
    void emojiTapped(const QString& emoji);
    void deleteTapped();

private:
    int numberOfSections() const override;
    int numberOfItems(int section) const override;
    QWidget* cellForItem(CollectionView& view, IndexPath indexPath) override;
    void didSelectItem(IndexPath indexPath) override;

    int m_pages;
    KeyText m_keyText;
};
