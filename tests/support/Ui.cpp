#include "support/Ui.h"

#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Stage.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QtMath>

namespace {

constexpr int patienceMs = 60'000;
constexpr int heartbeatMs = 10;
constexpr auto settleStep = 50ms;
constexpr int longestSettle = 40; ///< In steps.
constexpr int dragSteps = 10;

QWindow* windowHandle()
{
    return PhoneWindow::shared().windowHandle();
}

void runPendingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool isAnimating()
{
    return std::ranges::any_of(
        PhoneWindow::shared().findChildren<QAbstractAnimation*>(), [](auto* animation) {
            return animation->state() == QAbstractAnimation::Running && animation->totalDuration() >= 0;
        });
}

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->displayText();
    const auto* view = qobject_cast<const QTextEdit*>(widget);
    return view ? view->toPlainText() : QString();
}

} // namespace

bool Ui::waitUntil(const std::function<bool()>& condition)
{
    // Not QTest::qWaitFor: it sleeps between turns, and the web engine does only one task in each.
    QTimer heartbeat;
    heartbeat.start(heartbeatMs);
    for (const QDeadlineTimer deadline(patienceMs); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void Ui::settle()
{
    runPendingEvents();
    for (int step = 0; step < longestSettle && isAnimating(); ++step) {
        Clock::advance(settleStep);
        runPendingEvents();
    }
    runPendingEvents();
}

void Ui::waitForReplies()
{
    runPendingEvents();
    if (!waitUntil([] { return Http::pendingCount() == 0; }))
        throw std::runtime_error("A request was never answered");
    settle();
}

void Ui::finishBackgroundWork()
{
    // A thumbnail is asked for when its tile is painted, and only a few are made at a time.
    for (int round = 0; round < 4; ++round) {
        settle();
        QThreadPool::globalInstance()->waitForDone();
    }
    settle();
}

void Ui::showScreen(ViewController* screen)
{
    PhoneWindow& window = PhoneWindow::shared();
    const bool isStack = qobject_cast<NavigationController*>(screen) != nullptr;
    window.setRootViewController(isStack ? screen : new NavigationController(screen));
    window.show();
    window.activateWindow();
    settle();
}

QWidgetList Ui::visibleWidgets(const std::function<bool(QWidget*)>& condition)
{
    QWidgetList widgets = PhoneWindow::shared().findChildren<QWidget*>();
    widgets.removeIf([&](QWidget* widget) { return !widget->isVisible() || !condition(widget); });
    return widgets;
}

QWidget* Ui::waitForWidget(const QString& description, const std::function<bool(QWidget*)>& condition)
{
    QWidgetList found;
    const auto look = [&] {
        if (Stage::isAnyMoving())
            settle();
        found = visibleWidgets(condition);
        return !found.isEmpty();
    };
    if (!waitUntil(look))
        throw std::runtime_error(QString("No %1 on a screen that shows: %2")
                                     .arg(description, visibleTexts().join(" | "))
                                     .toStdString());
    return found.last();
}

QStringList Ui::visibleTexts()
{
    QStringList texts;
    for (const QWidget* widget : visibleWidgets([](QWidget* each) { return !textOf(each).isEmpty(); }))
        texts.append(textOf(widget));
    return texts;
}

bool Ui::shows(const QString& text)
{
    return visibleTexts().contains(text);
}

bool Ui::waitForText(const QString& text)
{
    return waitUntil([&text] { return shows(text); });
}

bool Ui::waitForStatus(const QString& text)
{
    return waitUntil([&text] { return StatusOverlay::shared().text() == text; });
}

QPoint Ui::centreOf(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

void Ui::press(QPoint point)
{
    QTest::mousePress(windowHandle(), Qt::LeftButton, {}, point);
}

void Ui::moveTo(QPoint point)
{
    QTest::mouseMove(windowHandle(), point);
}

void Ui::release(QPoint point)
{
    QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, point);
}

void Ui::tapAt(QPoint point)
{
    press(point);
    release(point);
}

void Ui::drag(QPoint from, QPoint to)
{
    press(from);
    for (int step = 1; step <= dragSteps; ++step) {
        Clock::advance(16ms);
        moveTo(from + (to - from) * step / dragSteps);
    }
    release(to);
}

void Ui::tap(QWidget* widget)
{
    const QPointer<QWidget> target = widget;
    settle();
    if (!target)
        throw std::runtime_error("The control went away before it could be tapped");
    tapAt(centreOf(target));
}

void Ui::tap(const QString& objectName)
{
    settle();
    tap(find(objectName));
}

void Ui::tapText(const QString& text)
{
    settle();
    tap(waitForWidget(text, [&text](QWidget* widget) { return textOf(widget) == text; }));
}

void Ui::type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, windowHandle(), Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    }
}

void Ui::fill(const QString& objectName, const QString& text)
{
    QWidget* field = find(objectName);
    // While another field is edited, a first tap may only end that.
    for (int attempt = 0; attempt < 2 && !field->hasFocus(); ++attempt)
        tap(field);
    if (!field->hasFocus())
        throw std::runtime_error("A tap did not reach the field " + objectName.toStdString());
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    type(text);
}

void Ui::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(windowHandle(), key, modifiers);
}

void Ui::goBack()
{
    settle();
    pressKey(Qt::Key_Escape);
    settle();
}

qreal Ui::gapAfterCaret(const QTextEdit* view)
{
    constexpr int strokeContrast = 32;
    QWidget& window = PhoneWindow::shared();
    const QImage image = window.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect caret = view->cursorRect().translated(view->viewport()->mapTo(&window, QPoint()));
    const int start = qCeil((caret.right() + 1) * ratio);
    int first = image.width();
    for (int row = qCeil(caret.top() * ratio); row < qFloor((caret.bottom() + 1) * ratio); ++row) {
        const int ground = qGray(image.pixel(start, row));
        for (int column = start; column < first; ++column) {
            // Edges that antialiasing barely tints are no stroke.
            if (qAbs(qGray(image.pixel(column, row)) - ground) > strokeContrast)
                first = column;
        }
    }
    return (first - start) / ratio;
}

void Ui::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("SILKORBIT_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    settle();
    QDir().mkpath(folder);
    PhoneWindow::shared().grab().save(folder + '/' + name + ".png");
}

void Ui::returnToForeground()
{
    Application::shared().enterBackground();
    Application::shared().enterForeground();
}

void Ui::reportNetworkReturned()
{
    Reachability::shared().simulate(Reachability::Status::NotReachable);
    Reachability::shared().simulate(Reachability::Status::WiFi);
}
