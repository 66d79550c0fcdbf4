#include "compose/inputbar/MessageTextView.h"

#include "compose/inputbar/InputBarStyle.h"
#include "foundation/api/ZQConfig.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QtMath>

namespace {

/// What the buttons of the text row take of its width.
constexpr int widthOfButtons = 120;

bool isReturn(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool breaksLine(const QKeyEvent& event)
{
    return isReturn(event) && event.modifiers().testFlag(Qt::ShiftModifier);
}

bool edits(const QKeyEvent& event)
{
    if (breaksLine(event) || event.key() == Qt::Key_Backspace)
        return true;
    const bool isCommand =
        event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return isCommand ? event.matches(QKeySequence::Paste) : QChar::isPrint(event.text().toUcs4().value(0));
}

} // namespace

MessageTextView::MessageTextView(QWidget* parent)
    : TextView(parent)
{
    // A width of its own lets the text be measured before the box is laid out.
    const int widthOfTxtViewOfMsg = screenWidth() - widthOfButtons;
    setLineWrapMode(FixedPixelWidth);
    setLineWrapColumnOrWidth(widthOfTxtViewOfMsg);
    document()->setDocumentMargin(InputBarStyle::messageInset);
    connect(this, &TextView::textChanged, this, &MessageTextView::edited);
}

int MessageTextView::fittingHeight(int limit) const
{
    const int whole = qCeil(document()->size().height());
    if (whole < limit)
        return whole;
    constexpr int insets = 2 * InputBarStyle::messageInset;
    const int line = qCeil(QFontMetricsF(font()).height());
    return insets + (limit - 1 - insets) / line * line;
}

bool MessageTextView::takeKey(QKeyEvent& event)
{
    if (edits(event))
        setFocus();
    else if (!isReturn(event))
        return false;
    keyPressEvent(&event);
    return true;
}

void MessageTextView::keyPressEvent(QKeyEvent* event)
{
    if (isReturn(*event) && isComposing())
        commitComposition();
    else if (!isReturn(*event) || breaksLine(*event))
        TextView::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        emit returnPressed();
}

void MessageTextView::inputMethodEvent(QInputMethodEvent* event)
{
    // This is how an on-screen keyboard delivers its return key.
    if (event->commitString() == "\n" && !isComposing()) {
        emit returnPressed();
        return;
    }
    TextView::inputMethodEvent(event);
    emit edited();
}

void MessageTextView::commitComposition()
{
    QGuiApplication::inputMethod()->commit();
    if (!isComposing())
        return;
    // Not every input method commits when it is asked to.
    QInputMethodEvent commit;
    commit.setCommitString(textCursor().block().layout()->preeditAreaText());
    QGuiApplication::inputMethod()->reset();
    inputMethodEvent(&commit);
}
