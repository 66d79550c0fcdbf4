#include "platform/ui/NavigationPage.h"

#include "platform/ui/NavigationBar.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"

#include <QMouseEvent>

namespace {

constexpr int edgeWidth = 8;
constexpr int swipeDistance = 80;

} // namespace

NavigationPage::NavigationPage(ViewController* screen, bool canGoBack)
    : m_screen(screen)
{
    resize(Screen::size());
    // The screen is the first child, so that it is destroyed while its bar items still exist.
    screen->setParent(this);
    m_bar = new NavigationBar(screen, canGoBack, this);
    setBarHidden(false);

    if (canGoBack) {
        auto* edge = new QWidget(this);
        edge->setGeometry(0, Screen::navigationBarHeight, edgeWidth, height());
        edge->installEventFilter(this);
    }
}

void NavigationPage::setBarHidden(bool hidden)
{
    m_barHidden = hidden;
    m_bar->setHidden(hidden);
    m_screen->setGeometry(rect().adjusted(0, hidden ? 0 : Screen::navigationBarHeight, 0, 0));
}

bool NavigationPage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->position().x() >= swipeDistance)
        emit swipedBack();
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
}
