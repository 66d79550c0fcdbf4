#include "platform/list/TableView.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr auto longPressTime = 500ms;

int heightOf(const QWidget* view)
{
    return view ? view->height() : 0;
}

} // namespace

TableView::TableView(QWidget* parent)
    : ScrollView(parent)
{
    connect(this, &ScrollView::dragBegan, this, &TableView::endPress);
    connect(this, &ScrollView::tapped, this, &TableView::select);
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    m_delegate = delegate;
    m_loaded = false;
    if (isVisible())
        Clock::post({this, &TableView::reloadData});
}

void TableView::reloadData()
{
    if (m_layingOut)
        return Clock::post({this, &TableView::reloadData});
    if (!m_delegate)
        return;
    m_transition.reset();
    // Taken out first, as hiding a cell can end an edit whose owner reloads the table.
    const auto cells = std::exchange(m_cells, {});
    // Last first, so that each row is likely to get its own cell back.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
        recycle(cell->second);
    m_layout.load(*m_delegate);
    m_loaded = true;
    setContentHeight(totalHeight());
}

void TableView::insertRows(IndexPath first, int count, RowAnimation animation)
{
    replaceRows(first, 0, count, animation);
}

void TableView::deleteRows(IndexPath first, int count, RowAnimation animation)
{
    replaceRows(first, count, 0, animation);
}

void TableView::reloadRows(IndexPath first, int count, RowAnimation animation)
{
    replaceRows(first, count, count, animation);
}

void TableView::replaceRows(IndexPath first, int removed, int inserted, RowAnimation animation)
{
    const int rows = m_layout.rowCount(first.section);
    const bool consistent = m_loaded && first.section >= 0 && first.section < m_layout.sectionCount()
                            && first.row >= 0 && first.row + removed <= rows
                            && m_delegate->numberOfRows(first.section) == rows - removed + inserted;
    if (!consistent || m_layingOut)
        return reloadData();

    const int oldBottom = rowsOrigin() + m_layout.rowTop({first.section, first.row + removed});
    const bool animated = animation != RowAnimation::None && isVisible();
    const bool precedesRows = first.row + removed < rows || first.section + 1 < m_layout.sectionCount();
    const bool aboveFirstRow = first == IndexPath{} && removed == 0 && !animated;
    const bool aboveScreen = precedesRows && (oldBottom < (animated ? 0 : 1) || aboveFirstRow);
    const int gained = m_layout.replaceRows(first, removed, inserted, *m_delegate);

    m_transition.reset();
    if (animated && !aboveScreen)
        m_transition = std::make_unique<RowTransition>(animation, first, inserted, gained);
    renumberCells(first, removed, inserted);
    changeContent(totalHeight(), aboveScreen ? gained : 0);
    if (m_transition)
        playTransition();
}

void TableView::renumberCells(IndexPath first, int removed, int inserted)
{
    for (const auto& [path, cell] : std::exchange(m_cells, {})) {
        if (path.section != first.section || path.row < first.row || path.row == TableLayout::footerRow) {
            m_cells[path] = cell;
        } else if (path.row >= first.row + removed) {
            m_cells[{path.section, path.row - removed + inserted}] = cell;
        } else {
            if (m_transition && cell)
                m_transition->fadeOut(cell);
            recycle(cell);
        }
    }
}

void TableView::playTransition()
{
    RowTransition* transition = m_transition.get();
    transition->setParent(this); // Like every animation, it can be found from the window.
    connect(transition, &RowTransition::valueChanged, this, &TableView::layoutContent);
    connect(transition, &RowTransition::finished, this, [this, transition] {
        Clock::post({transition, [this] { m_transition.reset(); }});
    });
    transition->start();
}

void TableView::replaceView(QWidget*& slot, QWidget* view)
{
    if (slot && slot != view) {
        slot->hide();
        slot->deleteLater();
    }
    slot = view;
    if (view) {
        const int height = view->height();
        view->setParent(viewport());
        view->resize(width(), height);
        view->show();
    }
    setContentHeight(totalHeight());
}

void TableView::setSeparator(const QColor& color, int leftInset)
{
    m_separatorColor = color;
    m_separatorInset = leftInset;
    if (m_loaded)
        reloadData();
}

int TableView::rowsOrigin() const
{
    return heightOf(m_headerView) - contentOffset();
}

int TableView::totalHeight() const
{
    return heightOf(m_headerView) + m_layout.height() + heightOf(m_footerView);
}

TableViewCell* TableView::cellForRow(IndexPath indexPath) const
{
    const auto found = m_cells.find(indexPath);
    return found == m_cells.end() ? nullptr : found->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const QWidget* cell) const
{
    for (const IndexPath path : visibleRows()) {
        if (const QWidget* shown = cellForRow(path); shown == cell || shown->isAncestorOf(cell))
            return path;
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathAt(QPoint position) const
{
    for (const IndexPath path : visibleRows()) {
        if (cellForRow(path)->geometry().contains(position))
            return path;
    }
    return std::nullopt;
}

std::vector<IndexPath> TableView::visibleRows() const
{
    std::vector<IndexPath> rows;
    for (const auto& [path, cell] : m_cells) {
        if (cell && m_layout.hasRow(path))
            rows.push_back(path);
    }
    return rows;
}

QRect TableView::rectForRow(IndexPath indexPath) const
{
    if (!m_layout.hasRow(indexPath))
        return {};
    const auto row = m_layout.row(indexPath);
    return {0, rowsOrigin() + row.top, width(), row.height};
}

void TableView::scrollToRow(IndexPath indexPath, Position position, bool animated)
{
    if (!m_loaded)
        reloadData();
    if (!m_layout.hasRow(indexPath))
        return;
    const QRect row = rectForRow(indexPath).translated(0, contentOffset());
    const int spare = height() - row.height();
    switch (position) {
    case Position::Nearest:
        return ensureVisible(row.top(), row.height(), animated);
    case Position::Top:
        return setContentOffset(row.top(), animated);
    case Position::Middle:
        return setContentOffset(row.top() - spare / 2, animated);
    case Position::Bottom:
        return setContentOffset(row.top() - spare, animated);
    }
}

void TableView::layoutContent()
{
    if (m_headerView)
        m_headerView->setGeometry(0, -contentOffset(), width(), m_headerView->height());
    if (m_footerView) {
        const int top =
            rowsOrigin() + m_layout.height() + (m_transition ? m_transition->displacementBelow() : 0);
        m_footerView->setGeometry(0, top, width(), m_footerView->height());
    }
    if (m_loaded && !m_layingOut)
        layoutRows();
}

void TableView::layoutRows()
{
    const QScopedValueRollback layingOut(m_layingOut, true);
    const auto items = itemsOnScreen();
    std::erase_if(m_cells, [&](const auto& shown) {
        const bool gone = !std::ranges::binary_search(items, shown.first, {}, &TableLayout::Item::path);
        if (gone)
            recycle(shown.second);
        return gone;
    });
    for (const auto& item : items) {
        if (!m_cells.contains(item.path))
            m_cells.emplace(item.path, makeCell(item));
        if (TableViewCell* cell = m_cells[item.path]) {
            const int displacement = m_transition ? m_transition->displacement(item.path) : 0;
            cell->setGeometry(0, rowsOrigin() + item.top + displacement, width(), item.height);
            cell->show();
        }
    }
}

std::vector<TableLayout::Item> TableView::itemsOnScreen() const
{
    // Rows that are being pushed off the screen are still on it.
    const int pushed = m_transition ? std::clamp(-m_transition->displacementBelow(), 0, height()) : 0;
    return m_layout.itemsBetween(-rowsOrigin(), height() - rowsOrigin() + pushed);
}

TableViewCell* TableView::makeCell(const TableLayout::Item& item)
{
    if (item.path.row == TableLayout::headerRow)
        return m_delegate->viewForHeader(*this, item.path.section);
    if (item.path.row == TableLayout::footerRow)
        return m_delegate->viewForFooter(*this, item.path.section);
    TableViewCell* cell = m_delegate->cellForRow(*this, item.path);
    cell->m_separatorColor = m_separatorColor;
    cell->m_separatorInset = m_separatorInset;
    if (m_transition)
        m_transition->adopt(cell, item.path);
    return cell;
}

TableViewCell* TableView::takeSpare(const QString& identifier)
{
    auto& spares = m_spares[identifier];
    return spares.isEmpty() ? nullptr : spares.takeLast();
}

TableViewCell* TableView::adopt(TableViewCell* cell, const QString& identifier)
{
    cell->m_reuseIdentifier = identifier;
    cell->setParent(viewport());
    cell->resize(width(), cell->height());
    return cell;
}

void TableView::recycle(TableViewCell* cell)
{
    if (!cell)
        return;
    cell->hide();
    cell->setPressed(false);
    cell->prepareForReuse();
    m_spares[cell->m_reuseIdentifier].append(cell);
}

void TableView::showEvent(QShowEvent*)
{
    if (!m_loaded)
        reloadData();
}

void TableView::mousePressEvent(QMouseEvent* event)
{
    ScrollView::mousePressEvent(event);
    const QPoint position = event->pos();
    if (event->button() == Qt::RightButton)
        longPress(position);
    const auto row = indexPathAt(position);
    m_pressedRow = row.has_value();
    if (!row || event->button() != Qt::LeftButton)
        return;
    m_pressedCell = cellForRow(*row);
    m_pressedCell->setPressed(true);
    m_longPress.startOnce(longPressTime, {this, [this, position] { longPress(position); }});
}

void TableView::mouseReleaseEvent(QMouseEvent* event)
{
    endPress();
    ScrollView::mouseReleaseEvent(event);
}

void TableView::longPress(QPoint position)
{
    const auto row = indexPathAt(position);
    if (row && m_delegate->didLongPressRow(*row))
        cancelTap();
}

void TableView::endPress()
{
    m_longPress.stop();
    if (m_pressedCell)
        std::exchange(m_pressedCell, nullptr)->setPressed(false);
}

void TableView::select(QPoint position)
{
    if (const auto row = indexPathAt(position); row && m_pressedRow)
        m_delegate->didSelectRow(*row);
}
