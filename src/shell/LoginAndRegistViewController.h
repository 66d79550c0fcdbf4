#pragma once

#include "platform/core/Timer.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class Button;
class HttpTask;
class QVariantAnimation;
class SignInRow;

/// The sign-in screen: card number and password, and a text-message code when the server asks for one.
class LoginAndRegistViewController : public ViewController {
    Q_OBJECT

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

private:
    void initLayer();
    void buildLogo();
    void buildForm();
    SignInRow* addRow(const QString& fieldName, const QString& imageName, const QString& placeholder);
    void layOut();
    void followEditing(bool editing);
    static void registResponsible();

    bool checkCredentials() const;
    void tryLogin();
    void askForCode(int failureCode);
    /// Empties the form.
    void setNew();
    void showOrHideVertifyCode(bool shown);

    void getVertifyCode();
    void startCountDown();
    void countDown();

    void showAD();
    void onlineToBuy();

    Button* m_btnRegistFirstResponsible = nullptr;
    QWidget* m_logo = nullptr;
    SignInRow* m_cardRow = nullptr;
    SignInRow* m_passwordRow = nullptr;
    SignInRow* m_codeRow = nullptr;
    Button* m_btnGetVertifyCode = nullptr;
    Button* m_btnTryLogin = nullptr;
    Button* m_onlineToBuy = nullptr;

    QPointer<QVariantAnimation> m_logoMove;
    QPointer<HttpTask> m_signIn;
    Timer m_nstimerGetVertifyCode;
    int m_countGetVertifyCode = 0; ///< Seconds until another code may be requested.
};
