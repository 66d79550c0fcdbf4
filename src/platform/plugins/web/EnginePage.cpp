#include "platform/plugins/web/EnginePage.h"

#include "platform/plugins/web/CertificateCheck.h"
#include "platform/plugins/web/PageScripts.h"

#include <QWebEngineCertificateError>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>

namespace {

constexpr int abortedErrorCode = -3;
constexpr int firstServerError = 500;

/// A refused or replaced navigation is no failure, and the server's refusal comes with a page of its own.
/// A gateway's page for a server that is down leads nowhere, so that is one.
bool isFailure(const QWebEngineLoadingInfo& info)
{
    const int code = info.errorCode();
    return info.status() == QWebEngineLoadingInfo::LoadFailedStatus && (code < 0 || code >= firstServerError)
           && code != abortedErrorCode && !webOrigin(info.url()).isEmpty();
}

} // namespace

EnginePage::EnginePage(QWebEngineProfile* profile, WebPageDelegate& delegate, QString caFile)
    : QWebEnginePage(profile)
    , m_delegate(delegate)
    , m_caFile(std::move(caFile))
{
    connect(this, &QWebEnginePage::loadingChanged, this, &EnginePage::reportLoading);
    connect(this, &QWebEnginePage::certificateError, this, &EnginePage::judgeCertificate);
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](const QWebEngineNewWindowRequest& request) {
                if (request.isUserInitiated())
                    openLater(request.requestedUrl());
            });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_delegate.rendererDidCrash(); });
}

EnginePage::~EnginePage()
{
    disconnect(this, nullptr, this, nullptr);
}

void EnginePage::open(const WebRequest& request)
{
    QWebEngineHttpRequest http(request.url);
    if (!request.postBody.isEmpty()) {
        m_postOrigin = webOrigin(request.url);
        http.setMethod(QWebEngineHttpRequest::Post);
        http.setHeader("Content-Type", request.contentType);
        http.setPostData(request.postBody);
    }
    load(http);
}

void EnginePage::openHtml(const QString& html, const QUrl& baseUrl)
{
    ++m_htmlLoadsPending;
    setHtml(html, baseUrl);
}

bool EnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    const bool isWebAddress = !webOrigin(url).isEmpty();
    if (!isMainFrame)
        return isWebAddress || url.scheme() == "about";
    if (isWebAddress)
        return acceptWebAddress(url, type);
    if (url.scheme() == "data" && type == NavigationTypeTyped && m_htmlLoadsPending > 0) {
        --m_htmlLoadsPending;
        return m_delegate.shouldNavigate(QUrl("about:blank"));
    }
    m_delegate.shouldNavigate(url);
    return false;
}

bool EnginePage::acceptWebAddress(const QUrl& url, NavigationType type)
{
    const bool isAtPostOrigin = webOrigin(url) == m_postOrigin;
    if (type != NavigationTypeRedirect) {
        m_mayCarryBody = isAtPostOrigin; // A reload or a step back sends the body again.
    } else if (m_mayCarryBody && !isAtPostOrigin) {
        openLater(url);
        return false;
    }
    return m_delegate.shouldNavigate(url);
}

void EnginePage::openLater(const QUrl& url)
{
    if (!webOrigin(url).isEmpty())
        QMetaObject::invokeMethod(
            this, [this, url] { load(url); }, Qt::QueuedConnection);
}

bool EnginePage::javaScriptPrompt(const QUrl& origin, const QString& message, const QString& text,
                                  QString* result)
{
    if (!message.startsWith(PageScripts::callPrefix))
        return false;
    ScriptCall call{message.sliced(PageScripts::callPrefix.size()), text, webOrigin(origin)};
    m_delegate.scriptDidCall(call);
    *result = call.answer;
    return !call.answer.isNull();
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                          const QString&)
{
    const QString prefix = "Uncaught ";
    if (level == ErrorMessageLevel && message.startsWith(prefix))
        m_delegate.scriptDidThrow(message.sliced(prefix.size()));
}

void EnginePage::reportLoading(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        m_delegate.loadDidStart();
    else if (isFailure(info))
        m_delegate.loadDidFail();
    else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus || info.errorCode() > 0)
        m_delegate.loadDidFinish();
}

void EnginePage::judgeCertificate(QWebEngineCertificateError error) const
{
    if (CertificateCheck::verifies(error.certificateChain(), error.url().host(QUrl::FullyEncoded), m_caFile))
        error.acceptCertificate();
    else
        error.rejectCertificate();
}
