#include "messaging/transcript/ToolOfCellInChat.h"

#include "foundation/api/ZQConfig.h"
#include "platform/core/Clock.h"
#include "platform/ui/EmojiTextLayout.h"
#include "platform/ui/Fonts.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

constexpr int fontSize = 16;
constexpr double lineHeight = 21;
constexpr double widthShare = 0.6;
/// Past these a bubble shows its text cut. Laying out a word longer than a line costs the square of its
/// length, so the cut is made before the layout sees the text. The layout also splits a run of more than
/// 4,096 characters where it may part the two halves of an emoji.
constexpr qsizetype mostShownCharacters = 4000;
constexpr int mostShownLines = 200;
/// Room enough for any cluster of characters that the cut could split.
constexpr qsizetype clusterRoom = 32;
constexpr QChar ellipsis(u'…');
constexpr double labelSpacing = 1800;
constexpr double secondsPerDay = 86400;
constexpr int fewestVoiceBlanks = 12;
constexpr int mostVoiceBlanks = 40;
constexpr float longestVoiceLabel = 9999;

double lastLabelTime = 999999999;

QString patternFor(double time)
{
    const double midnight = double(Clock::now().date().startOfDay().toSecsSinceEpoch());
    if (time >= midnight)
        return "HH:mm";
    return time >= midnight - secondsPerDay ? "昨天 HH:mm" : "MM月dd日 HH:mm";
}

/// The text before `end`, without the blanks at its end, and an ellipsis.
QString cutBefore(const QString& text, qsizetype end)
{
    QString head = text.left(end);
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    return head + ellipsis;
}

/// At most `length` characters of the text and an ellipsis, cut between two of its graphemes.
QString cutAt(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    const QString head = text.left(length + clusterRoom);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, head);
    boundaries.setPosition(length);
    if (!boundaries.isAtBoundary())
        boundaries.toPreviousBoundary();
    return cutBefore(head, std::max<qsizetype>(boundaries.position(), 0));
}

/// Breaks the layout's text into lines of a bubble, and returns their size.
QSizeF layOutLines(EmojiTextLayout& layout)
{
    const double widthLimit = widthShare * screenWidth();
    double width = 0;
    double bottom = ToolOfCellInChat::textMargin;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthLimit);
        line.setPosition({0, bottom + (lineHeight - line.height()) / 2});
        width = std::max(width, line.naturalTextWidth());
        bottom += lineHeight;
    }
    layout.endLayout();
    return {std::min(std::ceil(width), widthLimit), bottom + ToolOfCellInChat::textMargin};
}

} // namespace

QString ToolOfCellInChat::getTxtOfTimeByTimestamp(double time)
{
    if (time <= 0)
        return {};
    lastLabelTime = time;
    return QDateTime::fromSecsSinceEpoch(qint64(time)).toString(patternFor(time));
}

QString ToolOfCellInChat::getVisableTimeTxt(double time)
{
    return std::abs(time - lastLabelTime) <= labelSpacing ? QString() : getTxtOfTimeByTimestamp(time);
}

QSizeF ToolOfCellInChat::layOut(EmojiTextLayout& layout, const QString& text)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(Qt::LeftToRight);
    const QFont font = Fonts::system(fontSize);
    layout.setText(cutAt(text, mostShownCharacters).remove('\r').replace('\n', QChar::LineSeparator), font,
                   option);

    const QSizeF size = layOutLines(layout);
    if (layout.lineCount() <= mostShownLines)
        return size;
    const QTextLine last = layout.lineAt(mostShownLines - 1);
    layout.setText(cutBefore(layout.text(), layout.textPosition(last.textStart() + last.textLength())), font,
                   option);
    return layOutLines(layout);
}

QSizeF ToolOfCellInChat::getSizeByStringAndDefaultFont(const QString& text)
{
    EmojiTextLayout layout;
    return layOut(layout, text);
}

QString ToolOfCellInChat::getTxtByVoiceTime(float seconds)
{
    const int whole = int(std::clamp(seconds, 0.0F, longestVoiceLabel));
    const int blanks = std::min(fewestVoiceBlanks + whole / 2, mostVoiceBlanks);
    return QString::number(whole) + "''" + QString(blanks, ' ');
}
