#pragma once

#include "platform/web/WebEngine.h"

#include <QWidget>

#include <functional>

class Button;
class Label;

/// Shows web pages. The engine is loaded with the first page; without it the view says so and stays harmless.
///
/// Only http and https addresses ever load. Nothing is stored on disk, and cookies go with the last view.
/// Loads begin after the call has returned. From the gate, a script call or a signal, use `deleteLater`.
class WebView : public QWidget, private WebPageDelegate {
    Q_OBJECT

public:
    /// Asked before every navigation of the main frame: loads, links, redirects, and addresses of other
    /// schemes, which it may act on but cannot allow. A `loadHtml` is announced as "about:blank".
    using Gate = std::function<bool(const QUrl&)>;

    /// Sets the variables that the engine reads when it is loaded. Call it before the process has a second
    /// thread: changing the environment can crash one that is reading it.
    static void prepareEnvironment();

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    void load(const QUrl& url);
    /// The body stays with the origin of `url`: a redirect to another one is followed by a plain GET.
    void post(const QUrl& url, const QByteArray& body, const QByteArray& contentType);
    /// The page gets the origin of `baseUrl`.
    void loadHtml(const QString& html, const QUrl& baseUrl = {});

    void setGate(Gate gate) { m_gate = std::move(gate); }
    /// Puts the object into every later document before its first script. The script waits while `handler`
    /// runs.
    void setScriptObject(const ScriptObject& object, const Callback<ScriptCall&>& handler);
    /// Puts a button under the message of a failed load.
    void offerRetry(const Callback<>& retry);
    /// What shows until the first page has come. Beneath a page without a background of its own, white shows,
    /// as in any browser.
    void setBackgroundColor(const QColor& color);

    /// Answers later, with an invalid value when there is no page.
    void evaluate(const QString& script, const Callback<const QVariant&>& done = {});
    QUrl url() const;

signals:
    void loadStarted();
    /// `title` is the document's own, and may be empty.
    void loadFinished(const QString& title);
    /// No answer, a server's own failure, an untrusted certificate, a crashed renderer or no engine. The view
    /// already shows a message.
    void loadFailed();
    void scriptException(const QString& message);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    bool shouldNavigate(const QUrl& url) override;
    void scriptDidCall(ScriptCall& call) override;
    void scriptDidAlert(const QString& message) override;
    void scriptDidThrow(const QString& message) override;
    void loadDidStart() override;
    void loadDidFinish() override;
    void loadDidFail() override;
    void rendererDidCrash() override;

    void withPage(std::function<void(WebPage&)> action);
    void createPage();
    void fail(const QString& message);

    WebPage* m_page = nullptr;
    QPointer<QWidget> m_pageWidget;
    Label* m_message;
    Button* m_retryButton;
    QPointer<QWidget> m_alert;
    QColor m_background = Qt::white;
    bool m_pageHasCome = false;
    Gate m_gate;
    ScriptObject m_scriptObject;
    Callback<ScriptCall&> m_scriptHandler;
};
