#include "platform/hosted/HostedPage.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/web/WebView.h"

#include <QCoreApplication>

namespace {

constexpr auto slideDuration = 250ms;
constexpr int titleFontSize = 17;
constexpr int cancelWidth = 64;

} // namespace

HostedPage* HostedPage::open(const QString& title, const QUrl& url, const QStringList& returnSchemes,
                             const Callback<>& cancelled)
{
    auto* page = new HostedPage(cancelled);
    page->addBar(title);
    page->addPage(url, returnSchemes);
    page->showInWindow();
    animateFrame(page->m_content, page->rect(), slideDuration);
    Application::shared().enterBackground();
    return page;
}

HostedPage::HostedPage(Callback<> cancelled)
    : m_content(new Panel(Theme::bar, this))
    , m_cancelled(std::move(cancelled))
{
    m_content->setGeometry(rect().translated(0, height()));
}

HostedPage::~HostedPage()
{
    if (!m_leaving) // Swept away, as by a forced sign-out.
        Clock::post({qApp, [] { Application::shared().enterForeground(); }});
}

void HostedPage::leave()
{
    if (std::exchange(m_leaving, true))
        return;
    animateFrame(m_content, rect().translated(0, height()), slideDuration, {this, &HostedPage::remove});
    Application::shared().enterForeground();
}

void HostedPage::cancel()
{
    if (!m_leaving)
        m_cancelled();
    leave();
}

void HostedPage::addBar(const QString& title)
{
    const QRect bar(0, Screen::statusBarHeight, width(),
                    Screen::navigationBarHeight - Screen::statusBarHeight);
    auto* label = new Label(title, titleFontSize, Qt::white, m_content);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(bar);

    auto* button = new Button("取消", m_content);
    button->setObjectName("hostedCancel");
    button->setTitleColor(Qt::white);
    button->setGeometry(0, bar.y(), cancelWidth, bar.height());
    connect(button, &Button::clicked, this, &HostedPage::cancel);
}

void HostedPage::addPage(const QUrl& url, const QStringList& returnSchemes)
{
    auto* view = new WebView(m_content);
    view->setGeometry(rect().adjusted(0, Screen::navigationBarHeight, 0, 0));
    view->setGate([this, returnSchemes](const QUrl& target) {
        if (returnSchemes.contains(target.scheme(), Qt::CaseInsensitive))
            Clock::post({this, [target] { Application::shared().receiveURL(target); }});
        return true;
    });
    view->load(url);
}
