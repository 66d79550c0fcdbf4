#pragma once

#include "foundation/account/Bulter.h"

/// What a session needs of the layers above. The application delegate implements it; until one is
/// installed, nothing happens.
class SessionDelegate {
public:
    enum class BindingPage { Holder, Password };

    virtual ~SessionDelegate();

    static SessionDelegate& shared();
    /// The delegate serves until it is destroyed.
    static void install(SessionDelegate& delegate);

    /// The forced sign-out: ends the session and shows the sign-in screen. The reason is not shown.
    virtual void loginOutUnexpected(const QString& /*reason*/) {}
    virtual void showMainViewController() {}
    virtual void presentBindingPage(BindingPage /*page*/) {}

    /// Hands the member's butlers to the registry and makes the normal one current.
    virtual void adoptButlers(const QList<Bulter>& /*butlers*/) {}
    /// The current butler's messaging id; empty while there is none.
    virtual QString currentButlerId() const { return {}; }

    /// Makes the chat manager the receiver of messages and starts the new-message watcher.
    virtual void startMessaging() {}
    /// Logs the messaging client out and stops the new-message watcher.
    virtual void stopMessaging() {}
};
