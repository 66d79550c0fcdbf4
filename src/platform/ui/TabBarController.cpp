#include "platform/ui/TabBarController.h"

#include "platform/ui/Screen.h"
#include "platform/ui/Stage.h"

TabBarController::TabBarController()
    : m_stage(new Stage(this))
    , m_tabBar(new TabBar(this))
{
    connect(m_tabBar, &TabBar::itemTapped, this, &TabBarController::tapTab);
}

void TabBarController::addTab(ViewController* screen, const QString& title, const QString& imageName)
{
    m_stage->add(screen);
    m_screens.append(screen);
    m_tabBar->addItem(title, imageName);
    setSelectedIndex(m_selectedIndex);
}

void TabBarController::setSelectedIndex(int index)
{
    ViewController* screen = m_screens.value(index);
    if (!screen)
        return;
    m_selectedIndex = index;
    m_tabBar->setSelectedIndex(index);
    m_stage->change(screen, screen, Stage::Motion::None);
}

void TabBarController::tapTab(int index)
{
    didSelectItem(index);
    if (shouldSelectViewController(m_screens.at(index)))
        setSelectedIndex(index);
}

bool TabBarController::goBack()
{
    return selectedViewController() && selectedViewController()->goBack();
}

void TabBarController::forwardAppearance()
{
    // A hidden widget hears of a new size only when it is shown, which is after its tabs have loaded.
    layOut();
    m_stage->setAppearance(appearance());
}

void TabBarController::resizeEvent(QResizeEvent*)
{
    layOut();
}

void TabBarController::layOut()
{
    m_stage->setGeometry(0, 0, width(), height() - Screen::tabBarHeight);
    m_tabBar->move(0, m_stage->height());
}
