#pragma once

#include "member/binding/BindResultPage.h"

/// Names the member's level, after a binding or from the badge of the member's own tab.
class BindSuccessViewController : public BindResultPage {
    Q_OBJECT

public:
    bool firstRegist = false;

    void bundle() override { dismissToRootViewController(); }
    /// Closes every screen that is presented above the window's root.
    void dismissToRootViewController();

protected:
    void viewDidLoad() override;
};
