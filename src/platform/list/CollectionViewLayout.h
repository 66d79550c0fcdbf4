#pragma once

#include "platform/list/IndexPath.h"

#include <QRectF>

/// Where the items of a `CollectionView` lie in its content.
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;

    virtual QSizeF collectionViewContentSize() const = 0;
    virtual QRectF layoutAttributesForItem(IndexPath indexPath) const = 0;
};
