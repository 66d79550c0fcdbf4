#include "platform/list/CollectionView.h"

#include "platform/list/ScrollGesture.h"
#include "platform/ui/Animation.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

#include <algorithm>

namespace {

constexpr auto turnDuration = 250ms;
/// A drag that is this long turns the page.
constexpr int turningDistance = 40;
constexpr int bounceResistance = 3;
constexpr QColor pressedColor(0, 0, 0, 16);
constexpr int pressedRadius = 6;

} // namespace

void CollectionView::setContent(CollectionViewDelegate* delegate,
                                std::unique_ptr<CollectionViewLayout> layout)
{
    m_delegate = delegate;
    m_layout = std::move(layout);
    reloadData();
}

void CollectionView::reloadData()
{
    for (const auto& [indexPath, cell] : std::exchange(m_cells, {}))
        recycle(cell);
    layOutCells();
}

int CollectionView::numberOfPages() const
{
    return std::max(1, qCeil(m_layout->collectionViewContentSize().width() / width()));
}

void CollectionView::scrollToPage(int page)
{
    if (m_turn)
        m_turn->stop();
    m_page = std::clamp(page, 0, numberOfPages() - 1);
    const auto step = [this, from = m_offset, to = m_page * width()](qreal fraction) {
        moveTo(from + qRound((to - from) * fraction));
    };
    m_turn = animate(this, turnDuration, step, {this, [this] { emit didEndDecelerating(); }});
    m_turn->setEasingCurve(QEasingCurve::OutCubic);
}

void CollectionView::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);
    if (m_touch && m_touch->item) {
        QPainter painter(this);
        Decoration{.background = pressedColor, .cornerRadius = pressedRadius}.paint(painter,
                                                                                    frameOf(*m_touch->item));
    }
}

void CollectionView::showEvent(QShowEvent*)
{
    layOutCells();
}

void CollectionView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_touch = Touch{.x = event->pos().x(), .offset = m_offset, .item = itemAt(event->pos())};
    update();
}

void CollectionView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_touch || numberOfPages() == 1)
        return;
    const int way = m_touch->x - event->pos().x();
    if (!m_touch->dragging && qAbs(way) <= ScrollGesture::slop)
        return;
    if (m_turn)
        m_turn->stop();
    m_touch->dragging = true;
    m_touch->item.reset();
    moveTo(resisted(m_touch->offset + way));
}

void CollectionView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_touch)
        return;
    const Touch touch = *std::exchange(m_touch, std::nullopt);
    const int way = touch.x - event->pos().x();
    update();
    if (touch.dragging)
        scrollToPage(m_page + std::clamp(way / turningDistance, -1, 1));
    else if (touch.item && touch.item == itemAt(event->pos()))
        m_delegate->didSelectItem(*touch.item);
}

void CollectionView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const int way = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    // A touchpad sends a stream of events for one stroke.
    if (way != 0 && m_offset == m_page * width() && event->phase() != Qt::ScrollMomentum)
        scrollToPage(m_page + (way < 0 ? 1 : -1));
}

QRect CollectionView::frameOf(IndexPath indexPath) const
{
    // Edges are rounded, not sizes, so that neighbours still touch.
    const QRectF frame = m_layout->layoutAttributesForItem(indexPath).translated(-m_offset, 0);
    return {frame.topLeft().toPoint(), frame.bottomRight().toPoint() - QPoint(1, 1)};
}

std::optional<IndexPath> CollectionView::itemAt(QPoint position) const
{
    for (const auto& [indexPath, cell] : m_cells) {
        if (cell->geometry().contains(position) && cell->isEnabled())
            return indexPath;
    }
    return std::nullopt;
}

void CollectionView::moveTo(int offset)
{
    m_offset = offset;
    layOutCells();
    update();
}

void CollectionView::layOutCells()
{
    if (!isVisible())
        return;
    for (int section = 0; section < m_delegate->numberOfSections(); ++section) {
        for (int row = 0; row < m_delegate->numberOfItems(section); ++row)
            layOutCell({section, row});
    }
}

void CollectionView::layOutCell(IndexPath indexPath)
{
    const QRect frame = frameOf(indexPath);
    if (!frame.intersects(rect())) {
        if (const auto node = m_cells.extract(indexPath))
            recycle(node.mapped());
        return;
    }
    QWidget*& cell = m_cells[indexPath];
    if (!cell) {
        cell = m_delegate->cellForItem(*this, indexPath);
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    cell->setGeometry(frame);
    cell->show();
}

void CollectionView::recycle(QWidget* cell)
{
    cell->hide();
    m_spares.append(cell);
}

int CollectionView::resisted(int offset) const
{
    const int inRange = std::clamp(offset, 0, (numberOfPages() - 1) * width());
    return inRange + (m_bounces ? (offset - inRange) / bounceResistance : 0);
}
