#pragma once

#include <QJsonObject>
#include <QString>

/// The prompts to update the application.
class SystemVersion {
public:
    /// Whether this process has asked the server already.
    static inline bool showed = false;

    /// Asks the server, once in a process, and prompts when it offers a version that is neither the running
    /// one nor the one that the member has put off.
    static void show();
    /// Prompts at once, for a function that needs another version.
    static void showWhenNeed();

private:
    static void checkVersionReply(const QJsonObject& reply);
    static void prompt(const QString& title, const QString& content, const QString& version);
};
