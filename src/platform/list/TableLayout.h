#pragma once

#include "platform/list/IndexPath.h"

#include <limits>
#include <vector>

class TableViewDelegate;

/// Where a table's rows, section headers and section footers lie. A look-up is a binary search, and a change
/// costs only what lies below it.
class TableLayout {
public:
    /// The rows by which a section's header and footer are named.
    static constexpr int headerRow = -1;
    static constexpr int footerRow = std::numeric_limits<int>::max();

    struct Item {
        IndexPath path;
        int top = 0;
        int height = 0;

        int bottom() const { return top + height; }
    };

    void load(const TableViewDelegate& delegate);
    /// Replaces `removed` rows from `first` on by the delegate's `inserted` rows there; gives the height
    /// gained.
    int replaceRows(IndexPath first, int removed, int inserted, const TableViewDelegate& delegate);

    int height() const { return m_sections.empty() ? 0 : m_sections.back().bottom(); }
    int sectionCount() const { return static_cast<int>(m_sections.size()); }
    int rowCount(int section) const;
    bool hasRow(IndexPath path) const { return path.row >= 0 && path.row < rowCount(path.section); }
    /// The row, or the place after the last one, begins here.
    int rowTop(IndexPath path) const;
    Item row(IndexPath path) const;
    /// What has some height between `top` and `bottom`, in order.
    std::vector<Item> itemsBetween(int top, int bottom) const;

private:
    struct Section {
        int top = 0;
        int footerHeight = 0;
        /// From the section's top: where each row begins, then where the footer does.
        std::vector<int> edges;

        int bottom() const { return top + edges.back() + footerHeight; }
    };

    std::vector<Section> m_sections;
};
