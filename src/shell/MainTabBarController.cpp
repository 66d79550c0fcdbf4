#include "shell/MainTabBarController.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/SystemVersion.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/widgets/UIColorZQ.h"
#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "shell/mine/ZQMineViewController.h"
#include "shell/web/WebViewController.h"

namespace {

constexpr auto privilegeTitle = "特权";
constexpr auto mineTitle = "我";

} // namespace

void MainTabBarController::setMsgUnread()
{
    const auto refresh = [this] {
        const qint64 total = UserModel::msgUnreadBulterManager() + UserModel::msgUnreadBulterNormal();
        tabBar()->setBadgeValue(ChatTab, total == 0 ? QString() : QString::number(total));
    };
    if (isViewLoaded())
        Clock::post({this, refresh});
}

void MainTabBarController::viewDidLoad()
{
    setTitle(privilegeTitle);
    navigationController()->setBarTintColor(UIColorZQ::ColorNav());
    tabBar()->setTintColor(Qt::black);
    addTab(new WebViewController, privilegeTitle, "tabPrivilege");
    addTab(new ViewController, "管家", "tabChat");
    addTab(new ZQMineViewController, mineTitle, "tabMine");
}

void MainTabBarController::viewWillAppear()
{
    setMsgUnread();
    if (selectedIndex() != PrivilegeTab)
        navigationController()->setNavigationBarHidden(true);
}

void MainTabBarController::viewDidAppear()
{
    SystemVersion::show();
}

void MainTabBarController::didSelectItem(int index)
{
    selectQmr = index;
    if (index == ChatTab)
        return;
    setTitle(index == MineTab ? mineTitle : privilegeTitle);
    navigationController()->setNavigationBarHidden(index == MineTab);
}

bool MainTabBarController::shouldSelectViewController(ViewController* screen)
{
    if (screen != viewControllers().at(ChatTab))
        return true;
    presentChat();
    return false;
}

void MainTabBarController::presentChat()
{
    UserDefaults::setValue(DefaultsKey::unreadNormal, 0);
    setMsgUnread();
}
