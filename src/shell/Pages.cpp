#include "shell/Pages.h"

#include "ChatVc/ChatViewController.h"
#include "foundation/widgets/QMRUINavigationControllerForShowRightNow.h"
#include "member/feedback/ZQComViewController.h"
#include "member/profile/MineInfoViewController.h"
#include "orders/order/OrderDetailViewController.h"
#include "orders/order/OrderListViewController.h"
#include "orders/wallet/ZQWalletViewController.h"
#include "platform/ui/PhoneWindow.h"
#include "shell/mine/ZQAboutViewController.h"
#include "shell/mine/ZQMineViewController.h"
#include "shell/notices/CardListController.h"

#include <algorithm>

namespace {

struct Entry {
    TypeOfPage page;
    const char* name;
    ViewController* (*make)() = nullptr;
    bool (*recognises)(const ViewController*) = nullptr;
};

template <typename Screen>
constexpr Entry withScreen(TypeOfPage page, const char* name)
{
    return {page, name, []() -> ViewController* { return new Screen; },
            [](const ViewController* screen) { return dynamic_cast<const Screen*>(screen) != nullptr; }};
}

constexpr Entry entries[] = {
    withScreen<ChatViewController>(TypeOfPage::Chat, "Chat"),
    {TypeOfPage::BigChat, "BigChat"},
    withScreen<ZQMineViewController>(TypeOfPage::Home, "Home"),
    {TypeOfPage::Login, "Login"},
    withScreen<OrderListViewController>(TypeOfPage::OrderList, "OrderList"),
    withScreen<OrderDetailViewController>(TypeOfPage::OrderDetail, "OrderDetail"),
    withScreen<MineInfoViewController>(TypeOfPage::PersonalInfo, "PersonalInfo"),
    withScreen<ZQWalletViewController>(TypeOfPage::Wallet, "Wallet"),
    withScreen<CardListController>(TypeOfPage::Notifycation, "Notifycation"),
    withScreen<ZQComViewController>(TypeOfPage::Advice, "Advice"),
    withScreen<ZQAboutViewController>(TypeOfPage::About, "About"),
    {TypeOfPage::Pay, "Pay"},
    {TypeOfPage::Me, "Me"},
};

const Entry& entryOf(TypeOfPage page)
{
    return *std::ranges::find(entries, page, &Entry::page);
}

} // namespace

std::optional<TypeOfPage> Pages::named(const QString& name)
{
    const auto* found =
        std::ranges::find_if(entries, [&name](const Entry& entry) { return name == entry.name; });
    return found == std::end(entries) ? std::nullopt : std::optional(found->page);
}

void Pages::present(TypeOfPage page, std::optional<qint64> orderId)
{
    const Entry& entry = entryOf(page);
    if (!entry.make || (page == TypeOfPage::OrderDetail && !orderId))
        return;
    ViewController* screen = entry.make();
    if (auto* detail = dynamic_cast<OrderDetailViewController*>(screen); detail && orderId)
        detail->getOrderDetail(*orderId);
    present(screen);
}

void Pages::present(ViewController* screen)
{
    PhoneWindow::shared().present(new QMRUINavigationControllerForShowRightNow(screen));
}

bool Pages::isScreenOf(TypeOfPage page, const ViewController* screen)
{
    const Entry& entry = entryOf(page);
    return entry.recognises && entry.recognises(screen);
}
