#pragma once

#include "foundation/account/UserModel.h"
#include "member/profile/ProfileEditor.h"

class TextField;

/// An editor of one line of text.
class SingleFieldEditor : public ProfileEditor {
    Q_OBJECT

public:
    void saveBarButtonItemAction();

protected:
    struct Field {
        QString title;
        QString key; ///< In the request.
        QString UserModel::*member;
        qsizetype limit;
        Qt::InputMethodHints keyboard = Qt::ImhNone;
    };

    explicit SingleFieldEditor(const Field& field);

    void viewDidLoad() override;
    void viewWillAppear() override;
    virtual bool canSave(const QString& text) const { return !text.isEmpty(); }

private:
    Field m_field;
    TextField* m_textField = nullptr;
};
