#include "foundation/widgets/PLDNavControllerViewController.h"

#include "platform/core/Console.h"
#include "platform/ui/Button.h"

namespace {

constexpr QSize backButtonSize(45, 30);
constexpr int titleFontSize = 18;

} // namespace

PLDNavControllerViewController::PLDNavControllerViewController(ViewController* root)
{
    connect(this, &NavigationController::didShowViewController, this,
            &PLDNavControllerViewController::didShow);
    if (root)
        PLDNavControllerViewController::pushViewController(root, false);
}

void PLDNavControllerViewController::viewDidLoad()
{
    setTitleColor(Theme::text);
    setTitleFontSize(titleFontSize);
}

void PLDNavControllerViewController::pushViewController(ViewController* screen, bool animated)
{
    if (!flag)
        return screen->deleteLater();
    flag = false;
    const QString coveredTitle = title();
    NavigationController::pushViewController(screen, animated);
    if (viewControllers().size() > 1)
        screen->setBackItem(createBackButton(coveredTitle));
}

Button* PLDNavControllerViewController::createBackButton(const QString& title)
{
    Console::line(title);
    auto* button = new Button;
    button->setObjectName("popButton");
    button->setImageName("btn-back");
    button->setContentAlignment(Qt::AlignLeft);
    button->resize(backButtonSize);
    connect(button, &Button::clicked, this, &PLDNavControllerViewController::popself);
    return button;
}

void PLDNavControllerViewController::popself()
{
    const bool canPop = viewControllers().size() > 1;
    if (!flag || (!canPop && !qmrWantDissmiss))
        return;
    flag = false;
    if (canPop)
        popViewController();
    else
        dismiss();
}

bool PLDNavControllerViewController::gestureRecognizerShouldBegin() const
{
    return flag && NavigationController::gestureRecognizerShouldBegin();
}

void PLDNavControllerViewController::didShow(const ViewController* screen)
{
    setTitle(screen->title());
    flag = true;
}
