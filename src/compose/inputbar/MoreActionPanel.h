#pragma once

#include "platform/list/CollectionView.h"

/// The tiles that send a photo of the album, a photo of the camera or a place.
class MoreActionPanel : public CollectionView, private CollectionViewDelegate {
    Q_OBJECT

public:
    /// `size` is that of the whole panel area.
    MoreActionPanel(QSize size, QWidget* parent);

signals:
    void albumTapped();
    void cameraTapped();
    void addressTapped();

private:
    int numberOfSections() const override;
    int numberOfItems(int section) const override;
    QWidget* cellForItem(CollectionView& view, IndexPath indexPath) override;
    void didSelectItem(IndexPath indexPath) override;
};
