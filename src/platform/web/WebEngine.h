#pragma once

#include "platform/core/Callback.h"

#include <QColor>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// What `WebView` and the web plug-in share. Screens use `WebView`.

/// Scheme, host and port as a page's `location.origin` writes them; empty unless the address is http or
/// https.
inline QString webOrigin(const QUrl& url)
{
    const bool isSecure = url.scheme() == "https";
    if (!url.isValid() || url.host().isEmpty() || (!isSecure && url.scheme() != "http"))
        return {};
    QUrl origin =
        url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (origin.port() == (isSecure ? 443 : 80))
        origin.setPort(-1);
    return origin.toString(QUrl::FullyEncoded);
}

struct WebRequest {
    QUrl url;
    QByteArray postBody; ///< A request with a body is a POST.
    QByteArray contentType;
};

struct ScriptCall {
    QString function;
    QString argument; ///< Empty unless the script gave a text.
    QString origin;   ///< Of the frame that calls, as the engine knows it.
    QString answer;   ///< What the script gets back; null is `undefined`.
};

struct ScriptObject {
    QString name;
    QStringList functions;
    QStringList origins; ///< Frames of any other origin neither see the object nor reach it.
};

class WebPageDelegate {
public:
    virtual bool shouldNavigate(const QUrl& url) = 0;
    virtual void scriptDidCall(ScriptCall& call) = 0;
    virtual void scriptDidAlert(const QString& message) = 0;
    virtual void scriptDidThrow(const QString& message) = 0;
    virtual void loadDidStart() = 0;
    virtual void loadDidFinish() = 0;
    virtual void loadDidFail() = 0;
    virtual void rendererDidCrash() = 0;

protected:
    ~WebPageDelegate() = default;
};

/// Lives as long as its widget.
class WebPage {
public:
    virtual QWidget* widget() = 0;
    virtual void open(const WebRequest& request) = 0;
    virtual void openHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void evaluate(const QString& script, const Callback<const QVariant&>& done) = 0;
    virtual void setScriptObject(const ScriptObject& object) = 0;
    /// What shows beneath the document, and before one has been drawn.
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual QUrl address() const = 0;

protected:
    ~WebPage() = default;
};

class WebEngine {
public:
    virtual WebPage* createPage(WebPageDelegate& delegate, const QString& caFile, QWidget* parent) = 0;

protected:
    ~WebEngine() = default;
};

#define WebEngine_iid "org.silkorbit.WebEngine/1"
Q_DECLARE_INTERFACE(WebEngine, WebEngine_iid)
