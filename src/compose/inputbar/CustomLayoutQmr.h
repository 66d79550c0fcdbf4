#pragma once

#include "platform/list/CollectionViewLayout.h"

#include <QList>

/// Hands out frames that were worked out beforehand. An item without one has no size.
class CustomLayoutQmr : public CollectionViewLayout {
public:
    QList<QRectF> msgSizes;
    QSizeF contentView;

    QSizeF collectionViewContentSize() const override { return contentView; }
    QRectF layoutAttributesForItem(IndexPath indexPath) const override
    {
        return msgSizes.value(indexPath.row);
    }
};
