#include "platform/web/WebView.h"

#include "platform/core/Plugins.h"
#include "platform/core/Settings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QLoggingCategory>
#include <QPainter>

#include <unistd.h>

namespace {

constexpr QSize retrySize(128, 38);
constexpr int retryBelowMiddle = 28;

WebEngine* engine()
{
    if (!Plugins::isLoaded("web")) {
        QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
        // While it loads, the engine asks for a shared OpenGL context. Software drawing needs none, and
        // making one would load the graphics driver at every start.
        QLoggingCategory* log = QLoggingCategory::defaultCategory();
        const bool warns = log->isWarningEnabled();
        log->setEnabled(QtWarningMsg, false);
        Plugins::load("web");
        log->setEnabled(QtWarningMsg, warns);
    }
    return qobject_cast<WebEngine*>(Plugins::load("web"));
}

} // namespace

void WebView::prepareEnvironment()
{
    // Software drawing keeps the window as it is, lets overlays lie above a page, and needs no display.
    qputenv("QT_QUICK_BACKEND", "software");
    QByteArray flags = "--disable-gpu --disable-background-networking --disable-component-update "
                       "--disable-domain-reliability --no-pings --log-level=3";
    if (geteuid() == 0)
        flags += " --no-sandbox"; // The engine's own sandbox refuses to start for root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

WebView::WebView(QWidget* parent)
    : QWidget(parent)
    , m_message(new Label({}, Fonts::bodySize, Theme::secondaryText, this))
    , m_retryButton(Button::primary("重新加载", m_message))
{
    m_message->setObjectName("webMessage");
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setBackgroundColor(Theme::background);
    m_message->hide();
    m_retryButton->setObjectName("webRetry");
    m_retryButton->hide();
}

WebView::~WebView()
{
    delete m_pageWidget; // While its delegate is still whole.
}

void WebView::load(const QUrl& url)
{
    post(url, {}, {});
}

void WebView::post(const QUrl& url, const QByteArray& body, const QByteArray& contentType)
{
    if (!webOrigin(url).isEmpty())
        withPage([request = WebRequest{url, body, contentType}](WebPage& page) { page.open(request); });
}

void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    withPage([html, baseUrl](WebPage& page) { page.openHtml(html, baseUrl); });
}

void WebView::setScriptObject(const ScriptObject& object, const Callback<ScriptCall&>& handler)
{
    m_scriptObject = object;
    m_scriptHandler = handler;
    if (m_pageWidget)
        m_page->setScriptObject(object);
}

void WebView::offerRetry(const Callback<>& retry)
{
    connect(m_retryButton, &Button::clicked, this, [retry] { retry(); });
    m_retryButton->show();
}

void WebView::setBackgroundColor(const QColor& color)
{
    m_background = color;
    if (m_pageWidget && !m_pageHasCome)
        m_page->setBackgroundColor(color);
    update();
}

void WebView::evaluate(const QString& script, const Callback<const QVariant&>& done)
{
    // Queued, because a page that is being destroyed answers all that it still owes.
    const auto answer = [this, done](const QVariant& result) {
        QMetaObject::invokeMethod(
            this, [done, result] { done(result); }, Qt::QueuedConnection);
    };
    if (m_pageWidget)
        m_page->evaluate(script, {this, answer});
    else
        answer({});
}

QUrl WebView::url() const
{
    return m_pageWidget ? m_page->address() : QUrl();
}

void WebView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_background);
}

void WebView::resizeEvent(QResizeEvent*)
{
    m_message->setGeometry(rect());
    m_retryButton->setGeometry(
        {{(width() - retrySize.width()) / 2, height() / 2 + retryBelowMiddle}, retrySize});
    if (m_pageWidget)
        m_pageWidget->setGeometry(rect());
}

bool WebView::shouldNavigate(const QUrl& url)
{
    return !m_gate || m_gate(url);
}

void WebView::scriptDidCall(ScriptCall& call)
{
    if (m_scriptObject.origins.contains(call.origin) && m_scriptObject.functions.contains(call.function))
        m_scriptHandler(call);
}

// The script does not wait for the member, so a page could otherwise bury the window in alerts.
void WebView::scriptDidAlert(const QString& message)
{
    if (isVisible() && !m_alert)
        m_alert = Alert::show("提示", message, {"确定"});
}

void WebView::scriptDidThrow(const QString& message)
{
    emit scriptException(message);
}

void WebView::loadDidStart()
{
    emit loadStarted();
}

void WebView::loadDidFinish()
{
    if (!std::exchange(m_pageHasCome, true))
        m_page->setBackgroundColor(Qt::white);
    m_message->hide();
    evaluate("document.title",
             {this, [this](const QVariant& title) { emit loadFinished(title.toString()); }});
}

void WebView::loadDidFail()
{
    fail("页面加载失败，请稍后再试");
}

void WebView::rendererDidCrash()
{
    fail("页面意外关闭，请重新打开");
}

void WebView::withPage(std::function<void(WebPage&)> action)
{
    // The engine does not survive a load that starts inside one of its own callbacks, such as the gate.
    const auto run = [this, action = std::move(action)] {
        if (!m_pageWidget)
            createPage();
        if (m_pageWidget)
            action(*m_page);
        else
            fail("网页功能暂不可用");
    };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void WebView::createPage()
{
    auto* web = engine();
    if (!web)
        return;
    m_page = web->createPage(*this, Settings::current().caFile, this);
    m_page->setScriptObject(m_scriptObject);
    m_page->setBackgroundColor(m_background);
    m_pageWidget = m_page->widget();
    m_pageWidget->setGeometry(rect());
    m_pageWidget->show();
}

void WebView::fail(const QString& message)
{
    m_message->setText(message);
    m_message->raise();
    m_message->show();
    emit loadFailed();
}
