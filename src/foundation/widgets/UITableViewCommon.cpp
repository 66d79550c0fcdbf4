#include "foundation/widgets/UITableViewCommon.h"

#include "platform/list/TableView.h"
#include "platform/ui/Hairline.h"

#include <QPainter>

#include <optional>

namespace {

constexpr QColor plainLineColor(221, 221, 221);
constexpr QColor defaultFill(255, 255, 255, 204);
constexpr double cornerRadius = 5;
constexpr double roundedLineIndent = 2;

struct Decoration {
    bool topLine = false;
    std::optional<double> bottomLineIndent;
    QColor lineColor = plainLineColor;
    bool roundTop = false;
    bool roundBottom = false;
};

void paintFill(QPainter& painter, const QRectF& bounds, const Decoration& decoration, const QColor& fill)
{
    // Corners that stay square are rounded outside the cell.
    const double above = decoration.roundTop ? 0 : cornerRadius;
    const double below = decoration.roundBottom ? 0 : cornerRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(bounds.adjusted(0, -above, 0, below), cornerRadius, cornerRadius);
    painter.restore();
}

void decorate(TableViewCell& cell, const Decoration& decoration)
{
    const QColor fill = cell.backgroundColor().isValid() ? cell.backgroundColor() : defaultFill;
    cell.setBackgroundPainter([decoration, fill](QPainter& painter, const QRectF& bounds) {
        paintFill(painter, bounds, decoration, fill);
        if (decoration.topLine)
            UITableViewCommon::layer(painter, true, true, decoration.lineColor, bounds, 0);
        if (const auto indent = decoration.bottomLineIndent)
            UITableViewCommon::layer(painter, false, false, decoration.lineColor, bounds, *indent);
    });
}

bool isLastOfSection(const TableView& table, IndexPath indexPath)
{
    return indexPath.row == table.numberOfRows(indexPath.section) - 1;
}

} // namespace

void UITableViewCommon::layer(QPainter& painter, bool up, bool isLong, const QColor& color,
                              const QRectF& bounds, double leftSpace)
{
    Hairline::paint(painter, bounds.adjusted(isLong ? 0 : leftSpace, 0, 0, 0),
                    up ? Qt::TopEdge : Qt::BottomEdge, color);
}

void UITableViewCommon::addLineforPlainCell(const TableView& table, TableViewCell& cell, IndexPath indexPath,
                                            double leftSpace, bool hasSectionLine)
{
    const bool isFirst = indexPath.row == 0;
    const bool isLast = isLastOfSection(table, indexPath);
    Decoration decoration{.topLine = isFirst && hasSectionLine};
    if (!isLast || hasSectionLine)
        decoration.bottomLineIndent = isFirst || isLast ? 0 : leftSpace;
    decorate(cell, decoration);
}

void UITableViewCommon::addLineforPlainCellWithLeftSpaceAndSectionLine(const TableView& table,
                                                                       TableViewCell& cell,
                                                                       IndexPath indexPath, double leftSpace)
{
    const bool endsTable =
        indexPath.section == table.numberOfSections() - 1 && isLastOfSection(table, indexPath);
    decorate(cell, {.bottomLineIndent = endsTable ? 0 : leftSpace});
}

void UITableViewCommon::addRadiusforCell(const TableView& table, TableViewCell& cell, IndexPath indexPath)
{
    Decoration decoration{.roundTop = indexPath.row == 0, .roundBottom = isLastOfSection(table, indexPath)};
    if (table.separatorColor().isValid())
        decoration.lineColor = table.separatorColor();
    if (!decoration.roundBottom)
        decoration.bottomLineIndent = roundedLineIndent;
    decorate(cell, decoration);
}
