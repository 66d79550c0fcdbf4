#pragma once

#include "platform/list/IndexPath.h"

class TableView;
class TableViewCell;

/// What a `TableView` shows, and what a tap on it does. The table must be told of every change of the rows
/// before control returns to the event loop.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual int numberOfSections() const { return 1; }
    virtual int numberOfRows(int section) const = 0;
    /// Asked once for a row, when it is loaded, inserted or reloaded.
    virtual int heightForRow(IndexPath indexPath) const = 0;
    /// Fills and returns a cell from `table.dequeue`.
    virtual TableViewCell* cellForRow(TableView& table, IndexPath indexPath) = 0;

    virtual void didSelectRow(IndexPath) {}
    /// A long press or a right click; true when it did something, so that it is not also a tap.
    virtual bool didLongPressRow(IndexPath) { return false; }

    virtual int heightForHeader(int /*section*/) const { return 0; }
    virtual int heightForFooter(int /*section*/) const { return 0; }
    /// A dequeued cell, or none for a plain gap.
    virtual TableViewCell* viewForHeader(TableView&, int /*section*/) { return nullptr; }
    virtual TableViewCell* viewForFooter(TableView&, int /*section*/) { return nullptr; }
};
