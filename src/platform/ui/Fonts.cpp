#include "platform/ui/Fonts.h"

#include <QTextLayout>
#include <QtMath>

namespace {

QFont make(const QStringList& families, int points)
{
    QFont font(families);
    font.setPixelSize(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QFont Fonts::system(int points)
{
    return make({"Noto Sans CJK SC", emojiFamily}, points);
}

QFont Fonts::bold(int points)
{
    QFont font = system(points);
    font.setBold(true);
    return font;
}

QFont Fonts::emoji(int points)
{
    return make({emojiFamily}, points);
}

QTextOption Fonts::wrapping(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

QSize Fonts::textSize(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    QSize size(0, 0);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        size = {std::max(size.width(), qCeil(line.naturalTextWidth())), size.height() + qCeil(line.height())};
    }
    layout.endLayout();
    return size;
}
