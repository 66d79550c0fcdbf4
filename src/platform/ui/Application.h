#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/ApplicationDelegate.h"

#include <memory>

/// The life cycle of the application.
class Application : public QObject {
    Q_OBJECT

public:
    static Application& shared();

    /// Loads the user defaults, lets the delegate start, shows the window and calls `launched`.
    void launch(std::unique_ptr<ApplicationDelegate> delegate, const Callback<>& launched = {});
    /// Ends the screens, the delegate and the work in the background, while Qt is still there.
    void shutDown();
    ApplicationDelegate* delegate() const { return m_delegate.get(); }

    /// False while the window is minimised or the member is away on a payment or authorisation page.
    bool isActive() const { return m_active; }
    void enterBackground();
    void enterForeground();

    /// Hands a URL that was opened in this application to the delegate.
    bool receiveURL(const QUrl& url);
    /// Leaves for another application of the desktop.
    static bool openURL(const QUrl& url);

private:
    Application() = default;

    std::unique_ptr<ApplicationDelegate> m_delegate;
    bool m_active = true;
};
