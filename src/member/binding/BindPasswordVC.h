#pragma once

#include "member/binding/PasswordForm.h"

/// The card password page for a card that is still on its initial password. It is presented as the root of
/// a navigation stack, and only a successful change leads out of it.
class BindPasswordVC : public PasswordForm {
    Q_OBJECT

public:
    BindPasswordVC();

protected:
    void viewDidLoad() override;
    void finish() override;
};
