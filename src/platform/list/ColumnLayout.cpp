#include "platform/list/ColumnLayout.h"

ColumnLayout::ColumnLayout(int columns, int rows, QSizeF itemSize, qreal height)
    : m_columns(columns)
    , m_rows(rows)
    , m_itemSize(itemSize)
    , m_height(height)
{
}

QSizeF ColumnLayout::collectionViewContentSize() const
{
    return {m_columns * m_itemSize.width(), m_height};
}

QRectF ColumnLayout::layoutAttributesForItem(IndexPath indexPath) const
{
    const qreal pitch = m_rows > 1 ? (m_height - m_itemSize.height()) / (m_rows - 1) : 0;
    return {QPointF(indexPath.section * m_itemSize.width(), indexPath.row * pitch), m_itemSize};
}
