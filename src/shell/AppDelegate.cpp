#include "shell/AppDelegate.h"

#include "ChatVc/ChatViewController.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/MCommandRequest.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/QMRListenerOfNetwork.h"
#include "member/binding/BindEssentialViewController.h"
#include "member/binding/BindPasswordVC.h"
#include "messaging/Mbulter.h"
#include "orders/order/OrderDetailViewController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/hosted/WeChatKit.h"
#include "platform/map/MapKit.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/MainTabBarController.h"
#include "shell/web/WebViewController.h"

#include <QCoreApplication>

AppDelegate::AppDelegate()
{
    SessionDelegate::install(*this);
}

AppDelegate* AppDelegate::shared()
{
    return qobject_cast<AppDelegate*>(Application::shared().delegate());
}

NavigationController* AppDelegate::mainTabBarVC() const
{
    return m_mainTabBarVC;
}

MainTabBarController* AppDelegate::mainTabBar() const
{
    return m_mainTabBarVC ? qobject_cast<MainTabBarController*>(m_mainTabBarVC->viewControllers().first())
                          : nullptr;
}

ViewController* AppDelegate::getVCWithSbIden(const QString& storyboard, const QString& identify)
{
    const QString scene = storyboard + '/' + identify;
    if (scene == "LoginAndRegist/LoginAndRegistViewController")
        return new LoginAndRegistViewController;
    if (scene == "MainTabBar/ChatVc")
        return new ChatViewController;
    if (scene == "MainTabBar/OrderDetailViewController")
        return new OrderDetailViewController;
    return scene == "MainTabBar/WebViewController" ? new WebViewController : nullptr;
}

QStringList AppDelegate::secretDefaultsKeys() const
{
    return DefaultsKey::secrets();
}

bool AppDelegate::didFinishLaunchingWithOptions()
{
    LocalNotifications::shared().cancelAll();
    HelpCommon::initCassyler();
    showMainViewController();
    WeChatKit::registerApp(weChatAppId());
    startPushClient();
    chooseRoot();
    LocalNotifications::shared().setIconBadgeNumber(0);
    registToken1();
    QMRListenerOfNetwork::startListenStatusOfNetwork();
    if (!MapKit::start(mapSdkKey()))
        printLog("manager start failed!");
    reportFirstRun();
    return true;
}

void AppDelegate::applicationWillEnterForeground()
{
    LocalNotifications::shared().setIconBadgeNumber(0);
    UserModel::retryLoginByToken();
    if (!currentButlerId().isEmpty())
        Mbulter::shareMbulterManager().getChatTargetId();
    NotificationCenter::post(NotificationApplicationWillEnterForeground);
}

void AppDelegate::showMainViewController()
{
    if (!m_mainTabBarVC)
        m_mainTabBarVC = new NavigationController(new MainTabBarController);
    PhoneWindow::shared().setRootViewController(m_mainTabBarVC);
}

void AppDelegate::presentBindingPage(BindingPage page)
{
    ViewController* top = HelpCommon::getPresentedViewController();
    if (!top)
        return;
    if (page == BindingPage::Holder)
        top->present(new NavigationController(new BindEssentialViewController));
    else
        top->present(new NavigationController(new BindPasswordVC));
}

void AppDelegate::setRootViewControllerIsLogin()
{
    if (!m_aLoginAndRegistVc)
        m_aLoginAndRegistVc = new NavigationController(new LoginAndRegistViewController);
    PhoneWindow::shared().setRootViewController(m_aLoginAndRegistVc);
}

void AppDelegate::loginOutUnexpected(const QString& /*reason*/)
{
    UserModel::loginOut();
    PhoneWindow::shared().dismissEverything();
    setRootViewControllerIsLogin();
    if (const auto tabs = std::exchange(m_mainTabBarVC, nullptr))
        tabs->deleteLater();
}

void AppDelegate::chooseRoot()
{
    if (lastSignToken().isEmpty())
        setRootViewControllerIsLogin();
    else
        UserModel::loginByToken({}, {});
}

void AppDelegate::reportFirstRun()
{
    const auto reported = [](const QString& line) {
        printLog(line);
        NotificationCenter::post(ShowADChange);
    };
    const QVariant stored = UserDefaults::value(DefaultsKey::firstRun);
    if (stored.typeId() == QMetaType::Bool)
        NotificationCenter::post(ShowADChange);
    else
        MCommandRequest::applicationStart({qApp, [reported] { reported("start成功"); }},
                                          {qApp, [reported] { reported("start失败"); }});
    if (stored.typeId() != QMetaType::Bool || stored.toBool())
        UserDefaults::setValue(DefaultsKey::firstRun, false);
}
