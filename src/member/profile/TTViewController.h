#pragma once

#include "member/profile/ProfileEditor.h"

class TextField;

/// Edits the railway-ticket account: its name and its password.
class TTViewController : public ProfileEditor {
    Q_OBJECT

public:
    /// The stored password. It is never shown, so the member types it at every save.
    QString value2;

    TTViewController();

    void setBackTTNameValue(const BackBlock& block) { setBackBlock(block); }
    void save();

protected:
    void viewDidLoad() override;

private:
    TextField* addField(int top, const QString& caption, const QString& text);

    TextField* m_contactTextField = nullptr;
    TextField* m_contactTextField2 = nullptr;
};
