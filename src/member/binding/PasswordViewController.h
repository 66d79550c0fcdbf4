#pragma once

#include "member/binding/PasswordForm.h"

/// The card password page that the profile pushes.
class PasswordViewController : public PasswordForm {
    Q_OBJECT

public:
    PasswordViewController();

    void cancle() { pop(); }

protected:
    void viewDidLoad() override;
    void finish() override { pop(); }
};
