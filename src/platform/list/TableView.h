#pragma once

#include "platform/list/RowTransition.h"
#include "platform/list/ScrollView.h"
#include "platform/list/TableLayout.h"
#include "platform/list/TableViewCell.h"
#include "platform/list/TableViewDelegate.h"

#include <QHash>

#include <map>
#include <memory>
#include <optional>
#include <typeinfo>

/// A list that has widgets only for the rows on screen, and reuses them.
class TableView : public ScrollView {
    Q_OBJECT

public:
    enum class Position { Nearest, Top, Middle, Bottom };

    explicit TableView(QWidget* parent = nullptr);

    /// The rows are loaded by `reloadData`, or else when the table is first shown.
    void setDelegate(TableViewDelegate* delegate);

    /// A spare cell of this class and variant, or a new `Cell(arguments...)`.
    template <std::derived_from<TableViewCell> Cell, typename... Arguments>
    Cell* dequeue(const QString& variant = {}, Arguments&&... arguments)
    {
        const QString identifier = typeid(Cell).name() + variant;
        TableViewCell* cell = takeSpare(identifier);
        if (!cell)
            cell = adopt(new Cell(std::forward<Arguments>(arguments)...), identifier);
        return static_cast<Cell*>(cell);
    }

    /// Asks for everything anew, and keeps the offset.
    void reloadData();
    /// These follow the same change of the delegate's rows. What the member is reading stays where it is,
    /// except that rows inserted with an animation at the very top of the screen push it down.
    void insertRows(IndexPath first, int count = 1, RowAnimation animation = RowAnimation::None);
    void deleteRows(IndexPath first, int count = 1, RowAnimation animation = RowAnimation::None);
    void reloadRows(IndexPath first, int count = 1, RowAnimation animation = RowAnimation::None);

    int numberOfSections() const { return m_layout.sectionCount(); }
    int numberOfRows(int section = 0) const { return m_layout.rowCount(section); }
    /// None unless the row is on screen.
    TableViewCell* cellForRow(IndexPath indexPath) const;
    /// The row that the cell, or a control inside it, shows at this moment.
    std::optional<IndexPath> indexPathForCell(const QWidget* cell) const;
    std::optional<IndexPath> indexPathAt(QPoint position) const;
    std::vector<IndexPath> visibleRows() const;
    /// In the table's own coordinates, so it changes as the table scrolls.
    QRect rectForRow(IndexPath indexPath) const;
    void scrollToRow(IndexPath indexPath, Position position = Position::Nearest, bool animated = false);

    /// Takes over a view that scrolls above or below all the rows, with the height that it has now.
    void setTableHeaderView(QWidget* view) { replaceView(m_headerView, view); }
    void setTableFooterView(QWidget* view) { replaceView(m_footerView, view); }

    /// A hairline under every row; there is none unless set.
    void setSeparator(const QColor& color, int leftInset = 0);
    QColor separatorColor() const { return m_separatorColor; }

protected:
    void layoutContent() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TableViewCell* takeSpare(const QString& identifier);
    TableViewCell* adopt(TableViewCell* cell, const QString& identifier);
    TableViewCell* makeCell(const TableLayout::Item& item);
    void recycle(TableViewCell* cell);
    void layoutRows();
    std::vector<TableLayout::Item> itemsOnScreen() const;

    void replaceRows(IndexPath first, int removed, int inserted, RowAnimation animation);
    void renumberCells(IndexPath first, int removed, int inserted);
    void playTransition();
    void replaceView(QWidget*& slot, QWidget* view);
    /// Where the first section begins, in the table's own coordinates.
    int rowsOrigin() const;
    int totalHeight() const;

    void longPress(QPoint position);
    void endPress();
    void select(QPoint position);

    TableViewDelegate* m_delegate = nullptr;
    TableLayout m_layout;
    std::map<IndexPath, TableViewCell*> m_cells;
    QHash<QString, QList<TableViewCell*>> m_spares;
    std::unique_ptr<RowTransition> m_transition;
    QWidget* m_headerView = nullptr;
    QWidget* m_footerView = nullptr;
    QColor m_separatorColor;
    int m_separatorInset = 0;
    QPointer<TableViewCell> m_pressedCell;
    Timer m_longPress;
    bool m_pressedRow = false;
    bool m_loaded = false;
    bool m_layingOut = false;
};
