#pragma once

#include "platform/list/CollectionViewLayout.h"

/// Items of one size. Each section is a column, whose items are spread from the top to the bottom.
class ColumnLayout : public CollectionViewLayout {
public:
    ColumnLayout(int columns, int rows, QSizeF itemSize, qreal height);

    QSizeF collectionViewContentSize() const override;
    QRectF layoutAttributesForItem(IndexPath indexPath) const override;

private:
    int m_columns;
    int m_rows;
    QSizeF m_itemSize;
    qreal m_height;
};
