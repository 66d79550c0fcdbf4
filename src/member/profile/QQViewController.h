#pragma once

#include "member/profile/SingleFieldEditor.h"

class QQViewController : public SingleFieldEditor {
    Q_OBJECT

public:
    QQViewController()
        : SingleFieldEditor({.title = "QQ", .key = "qq", .member = &UserModel::qq, .limit = 20})
    {
    }

    void setBackQQValue(const BackBlock& block) { setBackBlock(block); }
};
