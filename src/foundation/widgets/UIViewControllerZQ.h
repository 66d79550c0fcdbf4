#pragma once

#include "platform/core/Callback.h"

class Button;

enum class NavBarItemType { Left, Right };

namespace UIViewControllerZQ {

/// A white text button for one side of a navigation bar, which the caller places there.
/// It is named "leftNavBarItem" or "rightNavBarItem".
Button* navBarItem(const QString& title, NavBarItemType side, const Callback<>& action = {});

} // namespace UIViewControllerZQ
