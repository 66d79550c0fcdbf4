#pragma once

#include "messaging/model/StatusOfPay.h"

#include <QColor>
#include <QString>

class QFont;
class QWidget;

/// What the order list and the order detail have in common.
namespace OrderStyle {

constexpr QColor text(0xdd, 0xdd, 0xdd);
constexpr QColor border(0x6a, 0x6a, 0x6a);
constexpr QColor attention(0xe7, 0x4c, 0x3c);

/// None for a code that names no state.
std::optional<StatusOfPay> statusOf(std::optional<qint64> code);
/// Empty for an unknown state.
QString statusText(std::optional<StatusOfPay> status);
/// The goods' name for lines of this width: where the last line would hold only the end of a phrase, or one
/// character, it takes the whole phrase or two characters. That never adds a line.
QString wrapped(const QString& goods, const QFont& font, int width);
/// The dark picture behind both screens.
QWidget* makeBackground(QWidget* parent);

} // namespace OrderStyle
