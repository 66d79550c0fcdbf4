#pragma once

#include "foundation/api/SingleRequest.h"
#include "platform/ui/ViewController.h"

class TextField;

/// Changes the card password: the old one, the new one and its confirmation.
class PasswordForm : public ViewController {
    Q_OBJECT

public:
    /// The bounds of a card password's length, in UTF-16 units.
    static constexpr qsizetype shortest = 6;
    static constexpr qsizetype longest = 20;
    static constexpr auto wrongLengthText = "新卡密长度6-20位";

    void save();

protected:
    explicit PasswordForm(int firstRowTop);

    void viewDidLoad() override;
    /// Leaves the screen once the server has taken the new password.
    virtual void finish() = 0;

private:
    TextField* addField(int row, const QString& caption, const QString& name);
    bool check() const;

    int m_firstRowTop;
    TextField* m_contactTextField = nullptr;
    TextField* m_contactTextField2 = nullptr;
    TextField* m_contactTextField3 = nullptr;
    SingleRequest m_request;
};
