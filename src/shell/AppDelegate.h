#pragma once

#include "foundation/account/SessionDelegate.h"
#include "platform/core/Callback.h"
#include "platform/ui/ApplicationDelegate.h"
#include "shell/Pages.h"
#include "shell/StorageWarning.h"

#include <QJsonObject>
#include <QPointer>

class MainTabBarController;
class NavigationController;
struct LocalNotification;
struct NotificationZQ;

/// Starts the application, chooses the window's root, and takes in pushes and opened URLs.
class AppDelegate : public ApplicationDelegate, public SessionDelegate {
    Q_OBJECT

public:
    using TypeOfPage = ::TypeOfPage;

    bool isBuyCard = false; ///< Nothing reads it.

    AppDelegate();
    /// The running application's delegate; none before the launch and after the end.
    static AppDelegate* shared();

    /// The navigation around the tab bar; none between a forced sign-out and the next sign-in.
    NavigationController* mainTabBarVC() const;
    MainTabBarController* mainTabBar() const;

    /// A new screen by the name of its storyboard and its identifier there; none for an unknown pair.
    static ViewController* getVCWithSbIden(const QString& storyboard, const QString& identify);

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

    // Pushes and notifications (AppDelegateNotifications.cpp).

    /// Only records the event.
    static void didReceiveRemoteNotification(const QJsonObject& payload);
    void didReceiveRemoteNotification(const QJsonObject& payload, const Callback<>& completionHandler);
    /// Routes a payload, provided that it carries "opParam".
    void dealNotificationInfo(const QJsonValue& payload);
    static void onlineConfigCallBack(const QString& note);

    // Page routing (AppDelegateRouting.cpp).

    void dealNotification(const NotificationZQ& record);
    /// False while nobody is signed in, and when the record's page is the one on screen.
    bool needChangePage(const NotificationZQ& record) const;

private:
    void chooseRoot();
    static void reportFirstRun();

    void startPushClient();
    void registToken1();
    void didReceivePayload(const QString& payloadId);
    void didReceiveLocalNotification(const LocalNotification& notification);

    bool isMainScreen() const;
    bool isShown(TypeOfPage page, const QString& opParam) const;
    void openPage(TypeOfPage page, const QString& opParam);
    void openWebPage(const QString& address) const;
    /// Clears away what covers the tab bar, then does what a tap on the page's tab does.
    void switchTab(TypeOfPage page);

    QPointer<NavigationController> m_aLoginAndRegistVc;
    QPointer<NavigationController> m_mainTabBarVC;
    StorageWarning m_storageWarning;
};
