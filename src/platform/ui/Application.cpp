#include "platform/ui/Application.h"

#include "platform/core/UserDefaults.h"
#include "platform/ui/PhoneWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QThreadPool>

Application& Application::shared()
{
    static Application application;
    return application;
}

void Application::launch(std::unique_ptr<ApplicationDelegate> delegate, const Callback<>& launched)
{
    m_delegate = std::move(delegate);
    const auto start = [this, launched] {
        m_delegate->didFinishLaunchingWithOptions();
        PhoneWindow::shared().show();
        PhoneWindow::shared().activateWindow();
        launched();
    };
    UserDefaults::load(m_delegate->secretDefaultsKeys(), {m_delegate.get(), start});
}

void Application::shutDown()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PhoneWindow::destroyShared();
    m_delegate.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::enterBackground()
{
    if (std::exchange(m_active, false) && m_delegate)
        m_delegate->applicationDidEnterBackground();
}

void Application::enterForeground()
{
    if (!std::exchange(m_active, true) && m_delegate)
        m_delegate->applicationWillEnterForeground();
}

bool Application::receiveURL(const QUrl& url)
{
    return m_delegate && m_delegate->openURL(url);
}

bool Application::openURL(const QUrl& url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}
