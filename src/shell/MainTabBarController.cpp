#include "shell/MainTabBarController.h"

#include "ChatVc/ChatBridge.h"
#include "ChatVc/ChatViewController.h"
#include "ChatVc/Conversation.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/SystemVersion.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/widgets/UIColorZQ.h"
#include "member/binding/BindEssentialViewController.h"
#include "platform/core/Clock.h"
#include "platform/core/NotificationCenter.h"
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
    addTab(new ChatBridge, "管家", "tabChat");
    addTab(new ZQMineViewController, mineTitle, "tabMine");

    // A page route or a web page opens the chat without a tap on its tab.
    NotificationCenter::observe(NotificationChatOpened, this, [this] { selectQmr = ChatTab; });
    NotificationCenter::observe(NotificationChatClosed, this, [this] { selectQmr = chatClosed; });
    NotificationCenter::observe(NotificationMembershipChanged, this, &MainTabBarController::reloadPrivileges);
}

void MainTabBarController::reloadPrivileges()
{
    // The server draws the member's level into the page. One that has not been loaded yet gets the new one.
    auto* page = qobject_cast<WebViewController*>(viewControllers().value(PrivilegeTab));
    if (page && page->isViewLoaded())
        page->startLoad();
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
    if (!qobject_cast<ChatBridge*>(screen))
        return true;
    presentChat();
    return false;
}

void MainTabBarController::presentChat()
{
    // The conversation clears its own unread counter as it opens.
    present(new NavigationController(new ChatViewController));
    setMsgUnread();
}
