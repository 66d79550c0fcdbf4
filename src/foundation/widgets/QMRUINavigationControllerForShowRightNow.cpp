#include "foundation/widgets/QMRUINavigationControllerForShowRightNow.h"

#include "foundation/widgets/UIColorZQ.h"

QMRUINavigationControllerForShowRightNow::QMRUINavigationControllerForShowRightNow(ViewController* root)
{
    setBarTintColor(UIColorZQ::ColorNav());
    if (root)
        pushViewController(root, false);
}

void QMRUINavigationControllerForShowRightNow::pushViewController(ViewController* screen, bool animated)
{
    NavigationController::pushViewController(screen, animated);
    if (alreadySetNavigationBar())
        return;
    m_btnLUIBarButtonItem = makeBackItem();
    viewControllers().first()->setBackItem(m_btnLUIBarButtonItem);
}

void QMRUINavigationControllerForShowRightNow::collpose()
{
    if (viewControllers().size() == 1)
        dismiss();
}

Button* QMRUINavigationControllerForShowRightNow::makeBackItem()
{
    Button* item = Button::barItem("返回");
    item->setObjectName("closeItem");
    item->setImageName("iconback");
    connect(item, &Button::clicked, this, &QMRUINavigationControllerForShowRightNow::collpose);
    return item;
}
