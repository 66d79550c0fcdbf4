#pragma once

#include "member/profile/SingleFieldEditor.h"

class NameViewController : public SingleFieldEditor {
    Q_OBJECT

public:
    NameViewController()
        : SingleFieldEditor({.title = "昵称", .key = "nickname", .member = &UserModel::nickname, .limit = 16})
    {
    }

    void setBackNameValue(const BackBlock& block) { setBackBlock(block); }
};
