#pragma once

#include "platform/web/WebEngine.h"

#include <QWebEnginePage>

/// Decides what may load, and keeps the engine's desktop dialogs away.
class EnginePage : public QWebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, WebPageDelegate& delegate, QString caFile);
    ~EnginePage() override;

    void open(const WebRequest& request);
    void openHtml(const QString& html, const QUrl& baseUrl);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& text,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                  const QString&) override;
    void javaScriptAlert(const QUrl&, const QString& message) override { m_delegate.scriptDidAlert(message); }
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

private:
    bool acceptWebAddress(const QUrl& url, NavigationType type);
    void openLater(const QUrl& url);
    void reportLoading(const QWebEngineLoadingInfo& info);
    void judgeCertificate(QWebEngineCertificateError error) const;

    WebPageDelegate& m_delegate;
    QString m_caFile;
    QString m_postOrigin;
    bool m_mayCarryBody = false; ///< Whether the navigation under way began at `m_postOrigin`.
    int m_htmlLoadsPending = 0;
};
