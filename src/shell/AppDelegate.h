#pragma once

#include "foundation/account/SessionDelegate.h"
#include "platform/ui/ApplicationDelegate.h"

#include <QPointer>

class MainTabBarController;
class NavigationController;

/// Starts the application, chooses the window's root, and takes in pushes and opened URLs.
class AppDelegate : public ApplicationDelegate, public SessionDelegate {
    Q_OBJECT

public:
    AppDelegate();
    /// The running application's delegate; none before the launch and after the end.
    static AppDelegate* shared();

    /// The navigation around the tab bar; none between a forced sign-out and the next sign-in.
    NavigationController* mainTabBarVC() const;
    MainTabBarController* mainTabBar() const;

    QStringList secretDefaultsKeys() const override;
    bool didFinishLaunchingWithOptions() override;
    void applicationWillEnterForeground() override;

    // Opened URLs (AppDelegateURLs.cpp).
    bool openURL(const QUrl& url) override;
    /// The older entry, which knows of WeChat alone.
    static bool handleOpenURL(const QUrl& url);

    void showMainViewController() override;
    void presentBindingPage(BindingPage page) override;
    void setRootViewControllerIsLogin();
    void loginOutUnexpected(const QString& reason) override;

    // The messaging side of a session (AppDelegateSession.cpp).

    void adoptButlers(const QList<Bulter>& butlers) override;
    QString currentButlerId() const override;
    void startMessaging() override;
    void stopMessaging() override;

private:
    void chooseRoot();
    static void reportFirstRun();

    QPointer<NavigationController> m_aLoginAndRegistVc;
    QPointer<NavigationController> m_mainTabBarVC;
};
