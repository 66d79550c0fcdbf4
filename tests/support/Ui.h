#pragma once

#include "platform/ui/PhoneWindow.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextView.h"

#include <ostream>
#include <stdexcept>

class QTextEdit;

/// Uses the window as a member does: real input events in, what is on the screen out.
/// A control that does not turn up ends the test with an exception that names it.
namespace Ui {

/// Runs the event loop until the condition holds; false after a long time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);
/// Runs the queued calls, and moves the clock on until transitions and animations have ended.
void settle();
/// Waits until no HTTP request is under way, then settles.
void waitForReplies();
/// Waits for the work on other threads, and for a few rounds of the work that it leads to.
void finishBackgroundWork();

/// Shows the window with the screen as the root of a navigation stack, without the rest of the application.
void showScreen(ViewController* screen);

/// The visible widgets that meet the condition, in the order of the widget tree.
QWidgetList visibleWidgets(const std::function<bool(QWidget*)>& condition);
/// Waits for a visible widget that meets the condition; of several, the last.
QWidget* waitForWidget(const QString& description, const std::function<bool(QWidget*)>& condition);

/// Waits for a visible widget of the class, with the object name if one is given.
template <typename Widget = QWidget>
Widget* find(const QString& name = {})
{
    const auto fits = [&name](QWidget* widget) {
        return dynamic_cast<Widget*>(widget) && (name.isEmpty() || widget->objectName() == name);
    };
    return dynamic_cast<Widget*>(waitForWidget(name.isEmpty() ? typeid(Widget).name() : name, fits));
}

/// The screen that the member sees now if it is of this class, else none.
template <typename Screen>
Screen* screen()
{
    return dynamic_cast<Screen*>(PhoneWindow::shared().visibleViewController());
}

/// Waits until such a screen is the visible one and has come to rest.
template <typename Screen>
Screen* waitForScreen()
{
    if (!waitUntil([] { return screen<Screen>() != nullptr; }))
        throw std::runtime_error(std::string("This screen did not appear: ") + typeid(Screen).name());
    settle();
    return screen<Screen>();
}

/// The texts of the visible labels, buttons and fields, the status overlay's among them.
QStringList visibleTexts();
bool shows(const QString& text);
[[nodiscard]] bool waitForText(const QString& text);
/// Waits until the status overlay shows the text, or has shown it last.
[[nodiscard]] bool waitForStatus(const QString& text);

/// The middle of a widget, in the window.
QPoint centreOf(const QWidget* widget);
/// These send their events through the window, so whatever covers the point gets them.
void press(QPoint point);
void moveTo(QPoint point);
void release(QPoint point);
void tapAt(QPoint point);
void drag(QPoint from, QPoint to);
/// Waits for a transition to end, then taps. It does not wait for what the tap starts.
void tap(QWidget* widget);
void tap(const QString& objectName);
void tapText(const QString& text);

/// Types into whatever has the focus, a key for each character.
void type(const QString& text);
/// Taps the field and replaces its text by typing.
void fill(const QString& objectName, const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Presses Esc and settles.
void goBack();
/// Leaves the application for a moment and comes back, as a minimised window is restored.
void returnToForeground();
/// Has the device lose its network and find it again. Nothing is reported until monitoring has started.
void reportNetworkReturned();

/// How many points lie between the caret of the text view and the first stroke drawn to its right.
qreal gapAfterCaret(const QTextEdit* view);
/// The least gap after the caret of a hint that begins `TextView::placeholderIndent` after the text would:
/// the caret itself is a point wide.
constexpr qreal hintClearOfCaret = TextView::placeholderIndent - 1;

/// Saves the window as `name`.png in the folder that SILKORBIT_SCREENSHOTS names; nothing without it.
/// SILKORBIT_SIZE=320x568 and QT_SCALE_FACTOR=2 change the screen of a test.
void screenshot(const QString& name);

} // namespace Ui

// GoogleTest prints Qt's texts through these.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
