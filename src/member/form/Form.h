#pragma once

#include <QColor>

class Button;
class Panel;
class QWidget;
class TextField;

/// The look and the rules that the member's forms share.
namespace Form {

constexpr QColor background(242, 242, 246);
constexpr QColor gold(193, 169, 107);
constexpr int rowHeight = 48;
constexpr int margin = 15;

/// The gold "保存" or "提交" of a navigation bar, named "saveButton".
Button* saveItem(const QString& title);

/// A white band across the screen.
Panel* addBand(QWidget* screen, int top);

struct Row {
    QString caption;
    int captionWidth = 0;
    Qt::Alignment captionAlignment = Qt::AlignLeft;
    int gap = 0; ///< Between the caption and the field.
};

/// A band with a caption and, after it, the field that is returned.
TextField* addRow(QWidget* screen, int top, const Row& row);

} // namespace Form
