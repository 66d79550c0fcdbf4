#include "compose/inputbar/MMsgWantSendCollectionViewDelegateQmr.h"

#include "compose/inputbar/InputBarStyle.h"
#include "platform/ui/Fonts.h"

#include <cmath>
#include <limits>

namespace {

constexpr int rowsOfPage = 3;
constexpr qreal chipPadding = 10;
/// The lowest row of a page begins this far down, below the rows above it.
constexpr qreal lastRowMargin = 10;
constexpr qreal widestLine = 100'000;

} // namespace

void MMsgWantSendCollectionViewDelegateQmr::calculate(QSizeF size, const QStringList& msgs)
{
    distanceToB += std::fmod(size.height() - distanceToT - distanceToB, rowsOfPage);
    cellH = (size.height() - distanceToT - distanceToB) / rowsOfPage;

    QPointF next(distanceToR, distanceToT);
    qreal page = 0;
    const auto rowEnd = [&] { return page + size.width() - distanceToR; };
    for (const QString& text : msgs) {
        const qreal width =
            getSizeByStringAndDefaultFont(text, std::numeric_limits<qreal>::max(), cellH).width()
            + chipPadding;
        if (next.x() + width > rowEnd() - 2 * distanceToR) {
            if (msgSizes.isEmpty())
                break;
            msgSizes.last().setRight(rowEnd());
            next.ry() += cellH;
            if (next.y() > (rowsOfPage - 1) * cellH + lastRowMargin) {
                next.setY(distanceToT);
                page += size.width();
            }
            next.setX(page + distanceToR);
        }
        msgSizes.append({next, QSizeF(width, cellH)});
        next.rx() += width;
    }
    if (!msgSizes.isEmpty() && next.x() < rowEnd())
        msgSizes.last().setRight(rowEnd());
    contentView = {page + size.width(), size.height()};
}

QSizeF MMsgWantSendCollectionViewDelegateQmr::getSizeByStringAndDefaultFont(const QString& text, qreal maxW,
                                                                            qreal maxH)
{
    constexpr int insets = 2 * InputBarStyle::messageInset;
    const int lineWidth = int(std::min(maxW, widestLine)) - insets;
    const QSize size = Fonts::textSize(text, Fonts::system(InputBarStyle::messageFontSize), lineWidth);
    return QSizeF(size + QSize(insets, insets)).boundedTo({maxW, maxH});
}
