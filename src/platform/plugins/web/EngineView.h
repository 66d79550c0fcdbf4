#pragma once

#include "platform/plugins/web/EnginePage.h"

#include <QWebEngineView>

#include <memory>

class EngineView : public QWebEngineView, public WebPage {
public:
    EngineView(std::shared_ptr<QWebEngineProfile> profile, WebPageDelegate& delegate, const QString& caFile,
               QWidget* parent);

    QWidget* widget() override { return this; }
    void open(const WebRequest& request) override { m_page.open(request); }
    void openHtml(const QString& html, const QUrl& baseUrl) override { m_page.openHtml(html, baseUrl); }
    void evaluate(const QString& script, const Callback<const QVariant&>& done) override;
    void setScriptObject(const ScriptObject& object) override;
    void setBackgroundColor(const QColor& color) override { m_page.setBackgroundColor(color); }
    QUrl address() const override { return m_page.url(); }

private:
    std::shared_ptr<QWebEngineProfile> m_profile; ///< Must outlive the page.
    EnginePage m_page;
};
