#pragma once

#include "member/feedback/WritingPage.h"
#include "platform/list/TableView.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/StatusOverlay.h"
#include "support/Ui.h"

#include <QApplication>
#include <QInputMethodEvent>

/// What the tests of the member's screens do beside tapping and typing.
namespace Gestures {

inline void paste(const QString& text)
{
    Pasteboard::setText(text);
    Ui::pressKey(Qt::Key_V, Qt::ControlModifier);
}

/// Spells with an input method, then commits the text.
inline void compose(const QString& spelling, const QString& text)
{
    QInputMethodEvent preedit(spelling, {});
    QApplication::sendEvent(QApplication::focusWidget(), &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

inline TableView* table()
{
    return Ui::find<TableView>("tableView");
}

inline void tapRow(IndexPath row)
{
    Ui::settle();
    table()->scrollToRow(row);
    Ui::tap(table()->cellForRow(row));
}

/// The text that the status overlay is showing, which is then cleared away.
inline QString takeStatus()
{
    const QString text = StatusOverlay::isShowing() ? StatusOverlay::shared().text() : QString();
    StatusOverlay::dismiss();
    Ui::settle();
    return text;
}

/// Writes a complaint or a reply on its page.
inline void submitWriting(const QString& text)
{
    Ui::waitForScreen<WritingPage>();
    Ui::type(text);
    Ui::tap("saveButton");
}

} // namespace Gestures
