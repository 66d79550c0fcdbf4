#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

#include <QPointer>

/// A navigation stack for presenting: its first screen carries a "返回" item that closes the presentation.
class QMRUINavigationControllerForShowRightNow : public NavigationController {
    Q_OBJECT

public:
    explicit QMRUINavigationControllerForShowRightNow(ViewController* root = nullptr);

    void pushViewController(ViewController* screen, bool animated = true) final;
    /// Dismisses the presentation while only the first screen is on the stack.
    void collpose();

    /// The "返回" item; none before the first push.
    Button* btnLUIBarButtonItem() const { return m_btnLUIBarButtonItem; }
    bool alreadySetNavigationBar() const { return m_btnLUIBarButtonItem != nullptr; }

private:
    Button* makeBackItem();

    QPointer<Button> m_btnLUIBarButtonItem;
};
