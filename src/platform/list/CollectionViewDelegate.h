#pragma once

#include "platform/list/IndexPath.h"

class CollectionView;
class QWidget;

/// What a `CollectionView` shows, and what a tap on it does.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;

    virtual int numberOfSections() const { return 1; }
    virtual int numberOfItems(int section) const = 0;
    /// Fills and returns a cell from `view.dequeue`. A disabled cell takes no tap.
    virtual QWidget* cellForItem(CollectionView& view, IndexPath indexPath) = 0;
    virtual void didSelectItem(IndexPath) {}
};
