#pragma once

#include <QRectF>
#include <QStringList>

/// Packs the chips of the quick requests into rows, three to a page, with the pages side by side.
class MMsgWantSendCollectionViewDelegateQmr {
public:
    QList<QRectF> msgSizes;
    qreal distanceToT = 10;
    qreal distanceToB = 10;
    qreal distanceToR = 10; ///< The margin of both sides.
    qreal cellH = 10;
    QSizeF contentView;

    /// Adds a frame for each text, on pages of this size; none at all if the first is too wide for a row.
    void calculate(QSizeF size, const QStringList& msgs);
    /// The size that the message box would need for the text.
    static QSizeF getSizeByStringAndDefaultFont(const QString& text, qreal maxW, qreal maxH);
};
