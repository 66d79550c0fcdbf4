#pragma once

#include <QJsonObject>
#include <QObject>

/// The version that the server offers, and the prompts to update the application.
class SystemVersion {
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString version MEMBER version)

public:
    QString content;
    QString url; ///< Never opened: an update comes from the deployment's own `storeURL`.
    QString title;
    QString version;

    /// Whether this process has asked the server already.
    static inline bool showed = false;

    /// Asks the server, once in a process, and prompts when it offers a version that is neither the running
    /// one nor the one that the member has put off.
    static void show();
    /// Prompts at once, for a function that needs another version.
    static void showWhenNeed();

private:
    static void checkVersionReply(const QJsonObject& reply);
    void prompt(const QString& heading) const;
    void alertView(int clickedButtonAtIndex) const;
};
