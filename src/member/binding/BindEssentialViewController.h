#pragma once

#include "foundation/api/SingleRequest.h"
#include "platform/ui/ViewController.h"

class ScrollView;
class TextField;

/// Posted once a binding has given the member a new membership level.
inline constexpr auto NotificationMembershipChanged = "NotificationMembershipChanged";

/// Binds the card to its holder: name, identity number, phone and a new card password. It is presented as
/// the root of a navigation stack, and only a successful binding leads out of it.
class BindEssentialViewController : public ViewController {
    Q_OBJECT

public:
    /// Checks the entries and sends them.
    void bundle();

protected:
    void viewDidLoad() override;

private:
    /// Lengthens the form by a centred frame of this size and a gap.
    QRect appendFrame(QSize size, int gapBelow);
    void addLogo();
    void addCardNumber();
    TextField* addRow(const QString& name, const QString& caption, const QString& placeholder);
    void addNotice();
    void addButton();

    static void viewTapped();
    void liftAboveKeyboard(const TextField* field);
    void moveTo(int top);

    bool checkHolder() const;
    bool checkPassword() const;
    void succeed(const ApiParameters& sent, const QJsonValue& data);

    ScrollView* m_scrollView = nullptr;
    TextField* m_nameTextField = nullptr;
    TextField* m_idenTextField = nullptr;
    TextField* m_phoneTextField = nullptr;
    TextField* m_psNewTextField = nullptr;
    TextField* m_queryTextField = nullptr;
    SingleRequest m_request;
};
