#include "platform/ui/TextView.h"

#include "platform/ui/Fonts.h"

#include <QPainter>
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

void TextView::setPlaceholderText(const QString& text)
{
    m_placeholder = text;
    viewport()->update();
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

void TextView::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    if (m_placeholder.isEmpty() || !document()->isEmpty() || isComposing())
        return;
    // Qt's own hint starts where the caret stands, which then covers the first character.
    QPainter painter(viewport());
    painter.setFont(document()->defaultFont());
    painter.setPen(palette().placeholderText().color());
    const int margin = qRound(document()->documentMargin());
    painter.drawText(viewport()->rect().adjusted(margin + placeholderIndent, margin, -margin, -margin),
                     Qt::AlignTop | Qt::TextWordWrap, m_placeholder);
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
