#pragma once

#include "platform/list/TableView.h"
#include "support/Ui.h"

#include <QLabel>

/// The text of a visible label, found by its object name inside a row.
inline QString textIn(const QWidget* row, const QString& name)
{
    const auto* label = row->findChild<QLabel*>(name);
    return label->isVisible() ? label->text() : QString();
}

/// Scrolls the visible table to the row, and returns its cell.
inline TableViewCell* showRow(int row)
{
    auto* table = Ui::find<TableView>();
    table->scrollToRow({0, row});
    Ui::settle();
    return table->cellForRow({0, row});
}

/// For every row of the visible table, the texts of the named labels joined by "|".
inline QStringList rowTexts(const QStringList& names)
{
    QStringList rows;
    for (int row = 0; row < Ui::find<TableView>()->numberOfRows(); ++row) {
        const TableViewCell* cell = showRow(row);
        QStringList texts;
        for (const QString& name : names)
            texts << textIn(cell, name);
        rows << texts.join('|');
    }
    return rows;
}

inline bool isOnScreen(const QString& name)
{
    return !Ui::visibleWidgets([&](const QWidget* widget) { return widget->objectName() == name; }).isEmpty();
}

/// Two taps with no time for a reply or an animation between them.
inline void doubleTap(const QString& name)
{
    Ui::settle();
    const QPoint point = Ui::centreOf(Ui::find(name));
    Ui::tapAt(point);
    Ui::tapAt(point);
}
