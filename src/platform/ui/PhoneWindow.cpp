#include "platform/ui/PhoneWindow.h"

#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TabBarController.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

PhoneWindow* theWindow = nullptr;

bool isPress(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick
           || event.type() == QEvent::KeyPress;
}

/// The text inputs within a view, in reading order.
QWidgetList fieldsIn(const QWidget* view)
{
    QWidgetList fields = view->findChildren<QWidget*>();
    fields.removeIf([](const QWidget* field) {
        return !Keyboard::isTextInput(field) || !field->isVisible() || !field->isEnabled();
    });
    std::ranges::sort(fields, {}, [view](const QWidget* field) {
        const QPoint corner = field->mapTo(view, QPoint());
        return std::pair(corner.y(), corner.x());
    });
    return fields;
}

} // namespace

PhoneWindow& PhoneWindow::shared()
{
    if (!theWindow)
        theWindow = new PhoneWindow;
    return *theWindow;
}

void PhoneWindow::destroyShared()
{
    if (!theWindow)
        return;
    // The screens go first, while the window that they may still ask for is whole.
    qApp->removeEventFilter(theWindow);
    theWindow->endEditing();
    theWindow->m_screens.clear();
    qDeleteAll(theWindow->findChildren<Overlay*>(Qt::FindDirectChildrenOnly));
    delete theWindow->m_stage;
    delete std::exchange(theWindow, nullptr);
}

PhoneWindow::PhoneWindow()
    : m_stage(new Stage(this))
    , m_statusBar(new StatusBar(this))
{
    setFixedSize(Screen::size());
    setBackgroundColor(Theme::bar);
    setFocus();
    m_stage->setGeometry(rect());
    Keyboard::shared();
    qApp->installEventFilter(this);
}

void PhoneWindow::setRootViewController(ViewController* root)
{
    if (root == rootViewController())
        return;
    const auto removed = m_screens.mid(1);
    m_screens = {root};
    m_stage->add(root);
    showTop(false, false, removed, {});
}

QList<ViewController*> PhoneWindow::screens() const
{
    QList<ViewController*> screens(m_screens.begin(), m_screens.end());
    screens.removeAll(nullptr);
    return screens;
}

ViewController* PhoneWindow::visibleViewController() const
{
    ViewController* screen = m_screens.value(m_screens.size() - 1);
    for (;;) {
        if (const auto* navigation = qobject_cast<NavigationController*>(screen))
            screen = navigation->topViewController();
        else if (const auto* tabs = qobject_cast<TabBarController*>(screen))
            screen = tabs->selectedViewController();
        else
            return screen;
    }
}

void PhoneWindow::present(ViewController* screen, bool animated, const Callback<>& done)
{
    m_screens.append(screen);
    m_stage->add(screen);
    showTop(animated, true, {}, done);
}

void PhoneWindow::dismiss(ViewController* presented, bool animated, const Callback<>& done)
{
    const qsizetype kept = presented ? m_screens.indexOf(presented) : -1;
    if (kept < 1)
        return;
    const auto removed = m_screens.sliced(kept);
    m_screens.resize(kept);
    showTop(animated, false, removed, done);
}

void PhoneWindow::dismissEverything()
{
    for (auto* overlay : findChildren<Overlay*>(Qt::FindDirectChildrenOnly))
        overlay->remove();
    StatusOverlay::dismissSpinner();
    dismiss(m_screens.value(1), false);
}

void PhoneWindow::addOnTop(QWidget* view)
{
    if (view->parentWidget() != this)
        view->setParent(this);
    view->raise();
    view->show();
    m_statusBar->raise();
    if (auto* status = findChild<StatusOverlay*>({}, Qt::FindDirectChildrenOnly))
        status->raise();
}

Overlay* PhoneWindow::topOverlay() const
{
    // Raising a widget makes it the last of its siblings.
    auto overlays = findChildren<Overlay*>(Qt::FindDirectChildrenOnly);
    overlays.removeIf([](const Overlay* overlay) { return overlay->isHidden(); });
    return overlays.value(overlays.size() - 1);
}

void PhoneWindow::bringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

void PhoneWindow::endEditing()
{
    setFocus();
}

void PhoneWindow::goBack()
{
    if (auto* overlay = topOverlay())
        overlay->cancel();
    else if (const auto screen = m_screens.value(m_screens.size() - 1))
        screen->goBack();
}

void PhoneWindow::setVisible(bool visible)
{
    if (visible)
        m_stage->setAppearance(ViewController::Appearance::Appearing);
    Panel::setVisible(visible);
    if (visible)
        m_stage->setAppearance(ViewController::Appearance::Appeared);
}

void PhoneWindow::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);
    emit painting();
}

bool PhoneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!isPress(*event) || !watched->isWidgetType())
        return false;
    if (Stage::isAnyMoving())
        return true;
    return event->type() == QEvent::KeyPress && handleKey(*static_cast<QKeyEvent*>(event));
}

bool PhoneWindow::focusNextPrevChild(bool)
{
    // Qt asks this when the focused field is hidden, which must not start editing another one.
    endEditing();
    return true;
}

void PhoneWindow::changeEvent(QEvent* event)
{
    Panel::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange
        || std::exchange(m_minimised, isMinimized()) == isMinimized())
        return;
    if (m_minimised)
        Application::shared().enterBackground();
    else
        Application::shared().enterForeground();
}

void PhoneWindow::showTop(bool animated, bool rising, const QList<QPointer<ViewController>>& removed,
                          const Callback<>& done)
{
    const auto finish = [removed, done] {
        for (const auto& screen : removed) {
            if (screen)
                screen->deleteLater();
        }
        done();
    };
    const auto motion = rising ? Stage::Motion::Present : Stage::Motion::Dismiss;
    m_stage->change(m_screens.last(), m_screens.last(), animated ? motion : Stage::Motion::None,
                    {this, finish});
}

bool PhoneWindow::handleKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        goBack();
        return true;
    case Qt::Key_Tab:
        return focusNextField(1);
    case Qt::Key_Backtab:
        return focusNextField(-1);
    default:
        return false;
    }
}

bool PhoneWindow::focusNextField(int step)
{
    const QWidgetList fields = fieldsIn(topOverlay() ? static_cast<QWidget*>(topOverlay()) : m_stage);
    if (fields.isEmpty())
        return false;
    const qsizetype current = fields.indexOf(focusWidget());
    fields.at(current < 0 ? 0 : (current + step + fields.size()) % fields.size())
        ->setFocus(Qt::TabFocusReason);
    return true;
}
