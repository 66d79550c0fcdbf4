#include "messaging/transcript/ToolOfCellInChat.h"

#include "foundation/api/ZQConfig.h"
#include "platform/core/Clock.h"
#include "platform/ui/Fonts.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int fontSize = 16;
constexpr double lineHeight = 21;
constexpr double widthShare = 0.6;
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

QSizeF ToolOfCellInChat::layOut(QTextLayout& layout, const QString& text)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setFont(Fonts::system(fontSize));
    layout.setText(QString(text).remove('\r').replace('\n', QChar::LineSeparator));

    const double widthLimit = widthShare * screenWidth();
    double width = 0;
    double bottom = textMargin;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthLimit);
        line.setPosition({0, bottom + (lineHeight - line.height()) / 2});
        width = std::max(width, line.naturalTextWidth());
        bottom += lineHeight;
    }
    layout.endLayout();
    return {std::min(std::ceil(width), widthLimit), bottom + textMargin};
}

QSizeF ToolOfCellInChat::getSizeByStringAndDefaultFont(const QString& text)
{
    QTextLayout layout;
    return layOut(layout, text);
}

QString ToolOfCellInChat::getTxtByVoiceTime(float seconds)
{
    const int whole = int(std::clamp(seconds, 0.0F, longestVoiceLabel));
    const int blanks = std::min(fewestVoiceBlanks + whole / 2, mostVoiceBlanks);
    return QString::number(whole) + "''" + QString(blanks, ' ');
}
