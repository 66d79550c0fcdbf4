#pragma once

#include <QSizeF>
#include <QString>

class EmojiTextLayout;

/// The texts and sizes of chat bubbles. Times are in seconds since 1970.
namespace ToolOfCellInChat {

/// The room that a bubble's text keeps above and below itself, as part of its size.
inline constexpr double textMargin = 6;

/// "HH:mm" today, "昨天 HH:mm" yesterday, else with the date. The time becomes that of the last label.
QString getTxtOfTimeByTimestamp(double time);
/// Empty when the time lies within half an hour of the last label, in whichever transcript that was.
QString getVisableTimeTxt(double time);

/// Breaks the text into the lines of a bubble, at most 0.6 screens wide, and returns their size. A text
/// longer than a bubble shows is cut, and ends in an ellipsis.
QSizeF layOut(EmojiTextLayout& layout, const QString& text);
QSizeF getSizeByStringAndDefaultFont(const QString& text);

/// The whole seconds and two apostrophes, padded with blanks so that a longer clip gets a wider bubble.
QString getTxtByVoiceTime(float seconds);

} // namespace ToolOfCellInChat
