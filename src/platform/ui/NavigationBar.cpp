#include "platform/ui/NavigationBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"

#include <QEvent>
#include <QStyle>

namespace {

constexpr int margin = 10;
constexpr int titleGap = 6;

/// A view that was given a size keeps it; any other takes what its content needs.
QSize sizeOf(const QWidget* item)
{
    if (item->testAttribute(Qt::WA_Resized))
        return item->size();
    return item->sizeHint().expandedTo(item->minimumSize());
}

} // namespace

NavigationBar::NavigationBar(ViewController* screen, bool canGoBack, QWidget* parent)
    : Panel(parent)
    , m_screen(screen)
    , m_titleLabel(new Label(this))
    , m_backButton(Button::barItem("返回"))
    , m_canGoBack(canGoBack)
{
    resize(Screen::width(), Screen::navigationBarHeight);
    m_titleLabel->setObjectName("navigationTitle");
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_backButton->setObjectName("backButton");
    m_backButton->setParent(this);
    connect(m_backButton, &Button::clicked, this, &NavigationBar::backTapped);
    connect(screen, &ViewController::navigationItemChanged, this, &NavigationBar::layOut);
}

void NavigationBar::applyStyle(const NavigationBarStyle& style)
{
    setBackgroundColor(style.barTint);
    m_titleLabel->setTextColor(style.titleColor);
    m_titleLabel->setFontSize(style.titleFontSize);
    m_backButton->setTitleColor(style.tint);
    m_backButton->setImage(Images::tinted(Images::named("iconback"), style.tint));
    layOut();
}

QAbstractButton* NavigationBar::wayBack() const
{
    return m_backButton->isHidden() ? m_screen->backItem() : m_backButton;
}

bool NavigationBar::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        layOut();
    return Panel::event(event);
}

void NavigationBar::layOut()
{
    if (!m_screen)
        return;
    const bool standardBack = m_canGoBack && !m_screen->leftBarItem() && !m_screen->hidesBackButton();
    m_backButton->setVisible(standardBack);
    const int left = placeItem(standardBack ? m_backButton : m_screen->leftBarItem(), Qt::AlignLeft);
    const int right = placeItem(m_screen->rightBarItem(), Qt::AlignRight);
    if (QWidget* titleView = m_screen->titleView()) {
        // A wide one gives way to the left item.
        placeItem(titleView, Qt::AlignHCenter);
        titleView->move(std::max(titleView->x(), margin + left), titleView->y());
    }

    const int inset = margin + std::max(left, right) + titleGap;
    m_titleLabel->setGeometry(rect().adjusted(inset, Screen::statusBarHeight, -inset, 0));
    m_titleLabel->setText(m_screen->title());
    m_titleLabel->setVisible(!m_screen->titleView());
}

/// Returns the item's width.
int NavigationBar::placeItem(QWidget* item, Qt::Alignment side)
{
    if (!item)
        return 0;
    if (item->parentWidget() != this) {
        item->setParent(this);
        item->show();
    }
    const bool sizedByOwner = item->testAttribute(Qt::WA_Resized);
    const QRect room = rect().adjusted(margin, Screen::statusBarHeight, -margin, 0);
    item->setGeometry(QStyle::alignedRect(Qt::LeftToRight, side | Qt::AlignVCenter, sizeOf(item), room));
    item->setAttribute(Qt::WA_Resized, sizedByOwner);
    return item->width();
}
