#include "platform/ui/TextView.h"

#include "platform/ui/Fonts.h"

#include <QTextBlock>
#include <QTextLayout>

TextView::TextView(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundColor(Qt::transparent);
}

void TextView::setText(const QString& text)
{
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

void TextView::setFontSize(int points)
{
    setFont(Fonts::system(points));
}

void TextView::setTextColor(const QColor& color)
{
    setColor(QPalette::Text, color);
}

void TextView::setPlaceholderColor(const QColor& color)
{
    setColor(QPalette::PlaceholderText, color);
}

void TextView::setBackgroundColor(const QColor& color)
{
    setColor(QPalette::Base, color);
}

bool TextView::isComposing() const
{
    return !textCursor().block().layout()->preeditAreaText().isEmpty();
}

void TextView::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit beganEditing();
}

void TextView::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit endedEditing();
}

void TextView::setColor(QPalette::ColorRole role, const QColor& color)
{
    QPalette changed = palette();
    changed.setColor(role, color);
    setPalette(changed);
}
