#pragma once

#include "platform/ui/NavigationController.h"

class Button;

/// A navigation stack for presenting: its first screen carries a "返回" item that closes the presentation.
class QMRUINavigationControllerForShowRightNow : public NavigationController {
    Q_OBJECT

public:
    explicit QMRUINavigationControllerForShowRightNow(ViewController* root = nullptr);

    void pushViewController(ViewController* screen, bool animated = true) final;
    /// Dismisses the presentation while only the first screen is on the stack.
    void collpose();

private:
    Button* makeBackItem();
};
