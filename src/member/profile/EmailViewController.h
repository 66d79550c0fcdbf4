#pragma once

#include "foundation/util/QMRCheckingOfInput.h"
#include "member/profile/SingleFieldEditor.h"

class EmailViewController : public SingleFieldEditor {
    Q_OBJECT

public:
    EmailViewController()
        : SingleFieldEditor({.title = "邮箱",
                             .key = "email",
                             .member = &UserModel::email,
                             .limit = 50,
                             .keyboard = Qt::ImhEmailCharactersOnly})
    {
    }

    void setBackEmailValue(const BackBlock& block) { setBackBlock(block); }

protected:
    bool canSave(const QString& text) const override { return QMRCheckingOfInput::checkEmail(text, true); }
};
