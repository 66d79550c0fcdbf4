#include "platform/ui/Label.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Screen.h"

#include <QPainter>
#include <QtMath>

namespace {

QString asOneLine(QString text)
{
    return text.replace('\n', ' ');
}

} // namespace

Label::Label(QWidget* parent)
    : Decorated(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

Label::Label(const QString& text, int fontSize, const QColor& color, QWidget* parent)
    : Label(parent)
{
    setText(text);
    setFontSize(fontSize);
    setTextColor(color);
}

void Label::setFontSize(int points)
{
    setFont(font().bold() ? Fonts::bold(points) : Fonts::system(points));
}

void Label::setBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setTextColor(const QColor& color)
{
    QPalette changed = palette();
    changed.setColor(QPalette::WindowText, color);
    setPalette(changed);
}

void Label::setMinimumFontSize(int points)
{
    m_minimumFontSize = points;
    update();
}

QSize Label::sizeHint() const
{
    if (wordWrap())
        return Fonts::textSize(text(), font(), Screen::width()).grownBy(contentsMargins());
    const QFontMetricsF metrics(font());
    return QSize(qCeil(metrics.horizontalAdvance(asOneLine(text()))), qCeil(metrics.height()))
        .grownBy(contentsMargins());
}

QSize Label::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

int Label::heightForWidth(int width) const
{
    if (!wordWrap())
        return -1;
    const QMargins margins = contentsMargins();
    return Fonts::textSize(text(), font(), width - margins.left() - margins.right())
        .grownBy(margins)
        .height();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    decoration().paint(painter, rect());
    painter.setPen(textColor());
    if (wordWrap()) {
        painter.drawText(contentsRect(), text(), Fonts::wrapping(alignment()));
        return;
    }
    QString line = asOneLine(text());
    painter.setFont(fittedFont(line));
    const QFontMetricsF metrics(painter.font());
    if (metrics.horizontalAdvance(line) > contentsRect().width() + 1)
        line = metrics.elidedText(line, Qt::ElideRight, contentsRect().width());
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, line);
}

QFont Label::fittedFont(const QString& line) const
{
    QFont fitted = font();
    while (m_minimumFontSize > 0 && fitted.pixelSize() > m_minimumFontSize
           && QFontMetricsF(fitted).horizontalAdvance(line) > contentsRect().width())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}
