#pragma once

#include "platform/ui/ApplicationDelegate.h"

#include <QStringList>

#include <memory>

/// The life cycle of the application.
class Application : public QObject {
    Q_OBJECT

public:
    static Application& shared();

    /// Loads the user defaults, lets the delegate start and shows the window. It finishes later, should the
    /// keychain have to be asked.
    void launch(std::unique_ptr<ApplicationDelegate> delegate);
    /// Ends the screens, the delegate, the chat streams and the work in the background, while Qt is still
    /// there.
    void shutDown();
    ApplicationDelegate* delegate() const { return m_delegate.get(); }

    /// False while the window is minimised or the member is away on a payment or authorisation page.
    bool isActive() const { return m_absences == 0; }
    /// These come in pairs, one for each reason to be away. The delegate hears of the first and of the last.
    void enterBackground();
    void enterForeground();

    /// A start of the executable, with its URL if it has one: brings the window forward and opens the URL.
    /// Until the launch has finished, it waits.
    void receiveStart(const QString& url);
    /// Hands a URL that was opened in this application to the delegate.
    bool receiveURL(const QUrl& url);
    /// Leaves for another application of the desktop.
    static bool openURL(const QUrl& url);

private:
    Application() = default;

    void finishLaunching();

    std::unique_ptr<ApplicationDelegate> m_delegate;
    QStringList m_earlyStarts;
    bool m_launched = false;
    int m_absences = 0;
};
