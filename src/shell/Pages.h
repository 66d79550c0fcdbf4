#pragma once

#include <QString>

#include <optional>

class ViewController;

enum class TypeOfPage {
    Chat,
    BigChat,
    Home,
    Login,
    OrderList,
    OrderDetail,
    PersonalInfo,
    Wallet,
    Notifycation,
    Advice,
    About,
    Pay,
    Me
};

/// The pages that a push, a notice or a web page can name. Both routers read this one table.
namespace Pages {

/// Names are matched exactly.
std::optional<TypeOfPage> named(const QString& name);

/// Presents a new screen of the page over everything, with an item that closes it.
/// Nothing happens for a page that has no screen of its own, or for an order's detail without `orderId`.
void present(TypeOfPage page, std::optional<qint64> orderId = {});
/// Presents any screen in that way.
void present(ViewController* screen);

/// Whether the screen is of the class that `present` would make.
bool isScreenOf(TypeOfPage page, const ViewController* screen);

} // namespace Pages
