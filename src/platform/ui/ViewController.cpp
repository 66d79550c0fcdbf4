#include "platform/ui/ViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Theme.h"

#include <QAbstractButton>
#include <QScopedValueRollback>

namespace {

template <typename Container>
Container* enclosing(const QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* container = qobject_cast<Container*>(parent))
            return container;
    }
    return nullptr;
}

bool isShown(ViewController::Appearance appearance)
{
    using enum ViewController::Appearance;
    return appearance == Appearing || appearance == Appeared;
}

bool holds(const QWidget* container, const QWidget* widget)
{
    return container == widget || container->isAncestorOf(widget);
}

/// The place among `screens` of the one that is or holds the screen, or -1.
qsizetype levelOf(const ViewController* screen, const QList<ViewController*>& screens)
{
    const auto found = std::ranges::find_if(screens, [screen](auto* outer) { return holds(outer, screen); });
    return found == screens.end() ? -1 : found - screens.begin();
}

/// The screen's place in the window; -1 when it is not there, or on its way out.
qsizetype windowLevelOf(const ViewController* screen)
{
    const auto* navigation = screen->navigationController();
    if (navigation && levelOf(screen, navigation->viewControllers()) < 0)
        return -1;
    return levelOf(screen, PhoneWindow::shared().screens());
}

} // namespace

ViewController::ViewController()
{
    setBackgroundColor(Theme::surface);
    resize(Screen::size());
}

void ViewController::setTitle(const QString& title)
{
    m_title = title;
    emit navigationItemChanged();
}

void ViewController::setTitleView(QWidget* view)
{
    replaceItem(m_titleView, view);
}

void ViewController::setLeftBarItem(QWidget* item)
{
    m_leftItemLeadsBack = false;
    replaceItem(m_leftBarItem, item);
}

void ViewController::setBackItem(QAbstractButton* item)
{
    setLeftBarItem(item);
    m_leftItemLeadsBack = true;
}

QAbstractButton* ViewController::backItem() const
{
    return m_leftItemLeadsBack ? qobject_cast<QAbstractButton*>(m_leftBarItem) : nullptr;
}

void ViewController::setRightBarItem(QWidget* item)
{
    replaceItem(m_rightBarItem, item);
}

void ViewController::setHidesBackButton(bool hides)
{
    m_hidesBackButton = hides;
    emit navigationItemChanged();
}

ViewController* ViewController::parentViewController() const
{
    return enclosing<ViewController>(this);
}

NavigationController* ViewController::navigationController() const
{
    return enclosing<NavigationController>(this);
}

TabBarController* ViewController::tabBarController() const
{
    return enclosing<TabBarController>(this);
}

void ViewController::push(ViewController* screen, bool animated)
{
    auto* navigation = navigationController();
    if (navigation && holds(navigation->topViewController(), this))
        navigation->pushViewController(screen, animated);
    else
        screen->deleteLater();
}

void ViewController::pop(bool animated)
{
    auto* navigation = navigationController();
    const qsizetype level = navigation ? levelOf(this, navigation->viewControllers()) : -1;
    if (level > 0)
        navigation->popToViewController(navigation->viewControllers().at(level - 1), animated);
}

void ViewController::present(ViewController* screen, bool animated, const Callback<>& done)
{
    if (isInWindow())
        PhoneWindow::shared().present(screen, animated, done);
    else
        screen->deleteLater();
}

void ViewController::dismiss(bool animated, const Callback<>& done)
{
    auto* first = presentedViewController();
    if (!first)
        first = PhoneWindow::shared().screens().value(windowLevelOf(this));
    PhoneWindow::shared().dismiss(first, animated, done);
}

bool ViewController::isInWindow() const
{
    return windowLevelOf(this) >= 0;
}

ViewController* ViewController::presentedViewController() const
{
    const qsizetype level = windowLevelOf(this);
    return level < 0 ? nullptr : PhoneWindow::shared().screens().value(level + 1);
}

ViewController* ViewController::presentingViewController() const
{
    return PhoneWindow::shared().screens().value(windowLevelOf(this) - 1);
}

void ViewController::loadViewIfNeeded()
{
    if (std::exchange(m_loaded, true))
        return;
    const QScopedValueRollback loading(m_loading, true);
    viewDidLoad();
}

void ViewController::setAppearance(Appearance target)
{
    // A screen may navigate while it loads. Half built, it hears nothing; then only the latest target counts.
    m_target = target;
    if (isShown(target))
        loadViewIfNeeded();
    if (!m_loading)
        approach(m_target);
}

void ViewController::approach(Appearance target)
{
    using enum Appearance;
    if (isShown(m_appearance) != isShown(target))
        enter(isShown(target) ? Appearing : Disappearing);
    if ((target == Appeared && m_appearance == Appearing)
        || (target == Disappeared && m_appearance == Disappearing))
        enter(target);
}

void ViewController::enter(Appearance state)
{
    m_appearance = state;
    switch (state) {
    case Appearance::Appearing:
        viewWillAppear();
        break;
    case Appearance::Appeared:
        viewDidAppear();
        break;
    case Appearance::Disappearing:
        viewWillDisappear();
        break;
    case Appearance::Disappeared:
        viewDidDisappear();
        break;
    }
    forwardAppearance();
}

void ViewController::replaceItem(QPointer<QWidget>& slot, QWidget* item)
{
    if (slot && slot != item) {
        slot->hide();
        slot->deleteLater();
    }
    slot = item;
    if (item) {
        // Kept here until a navigation bar takes it over.
        item->setParent(this);
        item->hide();
    }
    emit navigationItemChanged();
}
