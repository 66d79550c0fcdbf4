#include "shell/AppDelegate.h"

#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "member/binding/BindEssentialViewController.h"
#include "member/binding/BindPasswordVC.h"
#include "messaging/Mbulter.h"
#include "orders/order/OrderDetailViewController.h"
#include "orders/payment/QMRVcOfPay.h"
#include "platform/core/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "shell/MainTabBarController.h"
#include "shell/NotificationZQ.h"
#include "shell/web/WebViewController.h"

#include <algorithm>

namespace {

bool isChat(TypeOfPage page)
{
    return page == TypeOfPage::Chat || page == TypeOfPage::BigChat;
}

TargetType kindOf(TypeOfPage chat)
{
    return chat == TypeOfPage::BigChat ? TargetType::Manager : TargetType::Normal;
}

/// None for a page that is no tab.
std::optional<int> tabOf(TypeOfPage page)
{
    if (isChat(page))
        return MainTabBarController::ChatTab;
    if (page == TypeOfPage::Home)
        return MainTabBarController::PrivilegeTab;
    return page == TypeOfPage::Me ? std::optional<int>(MainTabBarController::MineTab) : std::nullopt;
}

bool showsOrder(const ViewController* screen, const QString& opParam)
{
    const auto* detail = dynamic_cast<const OrderDetailViewController*>(screen);
    const QJsonValue parameters = detail ? HelpCommon::dictionaryWithJsonString(opParam) : QJsonValue();
    return detail && parameters.isObject()
           && Json::strictInteger(parameters["orderId"]).value_or(detail->aOrderId()) == detail->aOrderId();
}

/// The binding pages stay until the member has completed them.
bool isBinding(const ViewController* presented)
{
    const auto* navigation = qobject_cast<const NavigationController*>(presented);
    const ViewController* first = navigation ? navigation->viewControllers().value(0) : nullptr;
    return dynamic_cast<const BindEssentialViewController*>(first)
           || dynamic_cast<const BindPasswordVC*>(first);
}

} // namespace

void AppDelegate::dealNotification(const NotificationZQ& record)
{
    if (!needChangePage(record))
        return;
    const auto page = Pages::named(record.opId);
    if (record.opType == NotificationZQ::opensWebPage)
        Clock::post({this, [this, address = record.opId] { openWebPage(address); }});
    else if (record.opType == NotificationZQ::opensNamedPage && page)
        openPage(*page, record.opParam);
}

bool AppDelegate::needChangePage(const NotificationZQ& record) const
{
    const ViewController* current = HelpCommon::getPresentedViewController();
    printLog(QString("类名") + (current ? current->metaObject()->className() : "nil"));
    if (!isMainScreen())
        return false;
    const auto page = Pages::named(record.opId);
    if (page == TypeOfPage::Home)
        printLog(QString("mainTabBarVC?.viewControllers.count=(%1)")
                     .arg(m_mainTabBarVC->viewControllers().size()));
    return !page || !isShown(*page, record.opParam);
}

bool AppDelegate::isMainScreen() const
{
    return m_mainTabBarVC && PhoneWindow::shared().rootViewController() == m_mainTabBarVC;
}

bool AppDelegate::isShown(TypeOfPage page, const QString& opParam) const
{
    const ViewController* current = HelpCommon::getPresentedViewController();
    if (isChat(page))
        return Pages::isScreenOf(TypeOfPage::Chat, current)
               && Mbulter::shareMbulterManager().targetTypeNow() == kindOf(page);
    if (const auto tab = tabOf(page))
        return current == mainTabBar()->viewControllers().value(*tab);
    if (page == TypeOfPage::OrderDetail)
        return showsOrder(current, opParam);
    if (page == TypeOfPage::Pay)
        return qobject_cast<QMRVcOfPay*>(PhoneWindow::shared().topOverlay()) != nullptr;
    return Pages::isScreenOf(page, current);
}

void AppDelegate::openPage(TypeOfPage page, const QString& opParam)
{
    if (tabOf(page))
        Clock::post({this, [this, page] { switchTab(page); }});
    else if (page == TypeOfPage::Login)
        loginOutUnexpected("重新登录");
    else if (page == TypeOfPage::OrderDetail)
        Pages::present(page, Json::strictInteger(HelpCommon::dictionaryWithJsonString(opParam)["orderId"]));
    else
        Pages::present(page);
}

void AppDelegate::openWebPage(const QString& address) const
{
    if (isMainScreen())
        Pages::present(new WebViewController(WebViewController::addressFrom(address)));
}

void AppDelegate::switchTab(TypeOfPage page)
{
    const auto tab = tabOf(page);
    const QList<ViewController*> screens = PhoneWindow::shared().screens();
    if (!tab || !isMainScreen() || isShown(page, {}) || std::ranges::any_of(screens, isBinding))
        return;
    if (ViewController* presented = screens.value(1)) {
        // Goes on only once they are gone, because a chat that closes resets the current kind.
        connect(
            presented, &QObject::destroyed, this, [this, page] { switchTab(page); }, Qt::QueuedConnection);
        PhoneWindow::shared().dismiss(presented);
        return;
    }
    m_mainTabBarVC->popToRootViewController();
    if (isChat(page))
        Mbulter::shareMbulterManager().setTargetTypeNow(kindOf(page));
    mainTabBar()->tapTab(*tab);
}
