#pragma once

#include "platform/list/IndexPath.h"

class QColor;
class QPainter;
class QRectF;
class TableView;
class TableViewCell;

/// Backgrounds with separator lines for the cells of form-like tables. Each call replaces the one before.
namespace UITableViewCommon {

/// Paints one hairline along the top or the bottom of the bounds: long, or else indented by `leftSpace`.
void layer(QPainter& painter, bool up, bool isLong, const QColor& color, const QRectF& bounds,
           double leftSpace);

/// Lines between the rows, indented by `leftSpace`; with `hasSectionLine`, also above and below the section.
void addLineforPlainCell(const TableView& table, TableViewCell& cell, IndexPath indexPath, double leftSpace,
                         bool hasSectionLine = true);
/// One indented line under every row, and a whole one under the table's last.
void addLineforPlainCellWithLeftSpaceAndSectionLine(const TableView& table, TableViewCell& cell,
                                                    IndexPath indexPath, double leftSpace);
/// Makes a rounded card of the section.
void addRadiusforCell(const TableView& table, TableViewCell& cell, IndexPath indexPath);

} // namespace UITableViewCommon
