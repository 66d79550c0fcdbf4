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

int MessageTextView::fittingHeight() const
{
    return qCeil(document()->size().height());
}

void MessageTextView::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && isComposing())
        commitComposition();
    else if (!isReturn || event->modifiers().testFlag(Qt::ShiftModifier))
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
