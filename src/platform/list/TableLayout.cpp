#include "platform/list/TableLayout.h"

#include "platform/list/TableViewDelegate.h"

#include <algorithm>

void TableLayout::load(const TableViewDelegate& delegate)
{
    m_sections.clear();
    for (int section = 0, count = delegate.numberOfSections(); section < count; ++section) {
        m_sections.push_back(
            {height(), delegate.heightForFooter(section), {delegate.heightForHeader(section)}});
        replaceRows({section, 0}, 0, delegate.numberOfRows(section), delegate);
    }
}

int TableLayout::replaceRows(IndexPath first, int removed, int inserted, const TableViewDelegate& delegate)
{
    auto& edges = m_sections[first.section].edges;
    const int oldBottom = edges[first.row + removed];
    const int next = first.row + 1;
    edges.erase(edges.begin() + next, edges.begin() + next + removed);
    edges.insert(edges.begin() + next, inserted, 0);
    for (int row = first.row; row < first.row + inserted; ++row)
        edges[row + 1] = edges[row] + std::max(0, delegate.heightForRow({first.section, row}));

    const int gained = edges[first.row + inserted] - oldBottom;
    for (auto edge = edges.begin() + next + inserted; edge != edges.end(); ++edge)
        *edge += gained;
    for (int section = first.section + 1; section < sectionCount(); ++section)
        m_sections[section].top += gained;
    return gained;
}

int TableLayout::rowCount(int section) const
{
    if (section < 0 || section >= sectionCount())
        return 0;
    return static_cast<int>(m_sections[section].edges.size()) - 1;
}

int TableLayout::rowTop(IndexPath path) const
{
    const Section& section = m_sections[path.section];
    return section.top + section.edges[path.row];
}

TableLayout::Item TableLayout::row(IndexPath path) const
{
    const int top = rowTop(path);
    return {path, top, rowTop({path.section, path.row + 1}) - top};
}

std::vector<TableLayout::Item> TableLayout::itemsBetween(int top, int bottom) const
{
    std::vector<Item> items;
    const auto add = [&](const Item& item) {
        if (item.height > 0 && item.bottom() > top && item.top < bottom)
            items.push_back(item);
    };
    auto section = std::ranges::upper_bound(m_sections, top, {}, &Section::bottom);
    for (; section != m_sections.end() && section->top < bottom; ++section) {
        const auto index = static_cast<int>(section - m_sections.begin());
        const auto& edges = section->edges;
        add({{index, headerRow}, section->top, edges.front()});
        const auto passed =
            static_cast<int>(std::ranges::upper_bound(edges, top - section->top) - edges.begin());
        for (IndexPath path{index, std::max(0, passed - 1)}; hasRow(path) && rowTop(path) < bottom;
             ++path.row)
            add(row(path));
        add({{index, footerRow}, section->top + edges.back(), section->footerHeight});
    }
    return items;
}
