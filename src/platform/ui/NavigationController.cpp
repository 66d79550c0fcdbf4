#include "platform/ui/NavigationController.h"

#include "platform/ui/NavigationPage.h"

#include <QAbstractButton>

NavigationController::NavigationController(ViewController* root)
    : m_stage(new Stage(this))
{
    m_stage->setGeometry(rect());
    if (root)
        NavigationController::pushViewController(root, false);
}

void NavigationController::pushViewController(ViewController* screen, bool animated)
{
    addPage(screen);
    showTop(animated ? Stage::Motion::Push : Stage::Motion::None);
}

void NavigationController::popViewController(bool animated)
{
    popToViewController(viewControllers().value(m_pages.size() - 2), animated);
}

void NavigationController::popToViewController(ViewController* screen, bool animated)
{
    const qsizetype kept = viewControllers().indexOf(screen) + 1;
    if (kept == 0 || kept == m_pages.size())
        return;
    const QList<NavigationPage*> removed = m_pages.sliced(kept);
    m_pages.resize(kept);
    showTop(animated ? Stage::Motion::Pop : Stage::Motion::None, removed);
}

void NavigationController::popToRootViewController(bool animated)
{
    popToViewController(viewControllers().value(0), animated);
}

QList<ViewController*> NavigationController::viewControllers() const
{
    QList<ViewController*> screens;
    for (const auto* page : m_pages)
        screens.append(page->controller());
    return screens;
}

ViewController* NavigationController::topViewController() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.last()->controller();
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    if (!m_pages.isEmpty())
        m_pages.last()->setBarHidden(hidden);
}

bool NavigationController::isNavigationBarHidden() const
{
    return !m_pages.isEmpty() && m_pages.last()->isBarHidden();
}

void NavigationController::setBarTintColor(const QColor& color)
{
    m_style.barTint = color;
    restyle();
}

void NavigationController::setTintColor(const QColor& color)
{
    m_style.tint = color;
    restyle();
}

void NavigationController::setTitleColor(const QColor& color)
{
    m_style.titleColor = color;
    restyle();
}

void NavigationController::setTitleFontSize(int points)
{
    m_style.titleFontSize = points;
    restyle();
}

bool NavigationController::goBack()
{
    return !m_pages.isEmpty() && (topViewController()->goBack() || pressWayBack());
}

void NavigationController::forwardAppearance()
{
    m_stage->setAppearance(appearance());
}

void NavigationController::addPage(ViewController* screen)
{
    auto* page = new NavigationPage(screen, !m_pages.isEmpty());
    page->bar()->applyStyle(m_style);
    connect(page->bar(), &NavigationBar::backTapped, screen, [screen] { screen->pop(); });
    connect(page, &NavigationPage::swipedBack, this, [this] {
        if (topViewController()->allowsSwipeBack && gestureRecognizerShouldBegin())
            pressWayBack();
    });
    m_stage->add(page);
    m_pages.append(page);
}

void NavigationController::showTop(Stage::Motion motion, const QList<NavigationPage*>& removed)
{
    const auto finish = [this, removed] {
        for (auto* page : removed)
            page->deleteLater();
        emit didShowViewController(topViewController());
    };
    m_stage->change(m_pages.last(), topViewController(), motion, {this, finish});
}

bool NavigationController::pressWayBack()
{
    QAbstractButton* button = m_pages.last()->bar()->wayBack();
    if (button)
        button->click();
    return button != nullptr;
}

void NavigationController::restyle()
{
    for (const auto* page : std::as_const(m_pages))
        page->bar()->applyStyle(m_style);
}
