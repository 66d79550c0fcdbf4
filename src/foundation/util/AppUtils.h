#pragma once

#include <QImage>

class TableView;

/// Small routines for pictures and layout.
namespace AppUtils {

QImage imageWithColor(const QColor& color, const QSize& size);
/// These keep the proportions, and never enlarge.
QSizeF sizeScaledToFit(const QSizeF& size, const QSizeF& target);
QImage imageScaledToFit(const QImage& image, const QSizeF& target);
QSize sizeOfText(const QString& text, int fontSize, const QSize& maximum);
/// Ends the table with an empty, clear footer.
void hideExtraSeparators(TableView& table);

} // namespace AppUtils
