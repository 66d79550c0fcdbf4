#include "platform/ui/Application.h"

#include "platform/core/UserDefaults.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/xmpp/XmppStream.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QThreadPool>

Application& Application::shared()
{
    static Application application;
    return application;
}

void Application::launch(std::unique_ptr<ApplicationDelegate> delegate)
{
    m_delegate = std::move(delegate);
    UserDefaults::load(m_delegate->secretDefaultsKeys(), {m_delegate.get(), [this] { finishLaunching(); }});
}

void Application::finishLaunching()
{
    m_delegate->didFinishLaunchingWithOptions();
    m_launched = true;
    PhoneWindow::shared().show();
    PhoneWindow::shared().activateWindow();
    for (const QString& url : std::exchange(m_earlyStarts, {}))
        receiveStart(url);
}

void Application::shutDown()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PhoneWindow::destroyShared();
    m_launched = false;
    m_delegate.reset();
    XmppStream::endAll();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::enterBackground()
{
    if (++m_absences == 1 && m_launched)
        m_delegate->applicationDidEnterBackground();
}

void Application::enterForeground()
{
    if (--m_absences == 0 && m_launched)
        m_delegate->applicationWillEnterForeground();
}

void Application::receiveStart(const QString& url)
{
    if (!m_launched)
        return m_earlyStarts.append(url);
    PhoneWindow::shared().bringToFront();
    if (!url.isEmpty())
        receiveURL(QUrl(url));
}

bool Application::receiveURL(const QUrl& url)
{
    return m_launched && m_delegate->openURL(url);
}

bool Application::openURL(const QUrl& url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}
