#pragma once

#include "member/profile/SingleFieldEditor.h"

class PhoneViewController : public SingleFieldEditor {
    Q_OBJECT

public:
    PhoneViewController()
        : SingleFieldEditor({.title = "手机号码",
                             .key = "phone",
                             .member = &UserModel::phone,
                             .limit = 20,
                             .keyboard = Qt::ImhDigitsOnly})
    {
    }

    void setBackPhoneValue(const BackBlock& block) { setBackBlock(block); }
};
