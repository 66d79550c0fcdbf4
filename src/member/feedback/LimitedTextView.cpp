#include "member/feedback/LimitedTextView.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBoundaryFinder>

namespace {

QString wholeCharacters(const QString& text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(units);
    return text.first(finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary());
}

/// What the key would insert; nothing for one that moves, deletes or is a shortcut.
QString typedBy(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return "\n";
    const QString text = event.text();
    const bool isCommand = text.isEmpty() || text.front().category() == QChar::Other_Control
                           || event.modifiers().testFlag(Qt::ControlModifier);
    return isCommand ? QString() : text;
}

} // namespace

LimitedTextView::LimitedTextView(qsizetype limit, QWidget* parent)
    : TextView(parent)
    , m_limit(limit)
{
}

void LimitedTextView::keyPressEvent(QKeyEvent* event)
{
    if (typedBy(*event).size() <= room())
        TextView::keyPressEvent(event);
}

void LimitedTextView::inputMethodEvent(QInputMethodEvent* event)
{
    const qsizetype units = room() + event->replacementLength();
    QInputMethodEvent fitted(units > 0 ? event->preeditString() : QString(), event->attributes());
    fitted.setCommitString(wholeCharacters(event->commitString(), units), event->replacementStart(),
                           event->replacementLength());
    TextView::inputMethodEvent(&fitted);
}

void LimitedTextView::insertFromMimeData(const QMimeData* source)
{
    if (const QString fitting = wholeCharacters(source->text(), room()); !fitting.isEmpty())
        insertPlainText(fitting);
    ensureCursorVisible();
}

qsizetype LimitedTextView::room() const
{
    return std::max<qsizetype>(0, m_limit - text().size() + textCursor().selectedText().size());
}
