#pragma once

#include <QObject>
#include <QUrl>

/// What the platform tells the application.
class ApplicationDelegate : public QObject {
    Q_OBJECT

public:
    /// The user-defaults keys whose values belong in the keychain.
    virtual QStringList secretDefaultsKeys() const { return {}; }

    /// Gives the window its root. The window is shown, and its screens load, once this has returned.
    virtual bool didFinishLaunchingWithOptions() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    /// A URL was opened in this application; answers whether it was understood.
    virtual bool openURL(const QUrl& /*url*/) { return false; }
};
