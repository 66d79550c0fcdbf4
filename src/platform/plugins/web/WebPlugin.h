#pragma once

#include "platform/web/WebEngine.h"

#include <memory>

class QWebEngineProfile;

class WebPlugin : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngine_iid)
    Q_INTERFACES(WebEngine)

public:
    WebPage* createPage(WebPageDelegate& delegate, const QString& caFile, QWidget* parent) override;

private:
    std::shared_ptr<QWebEngineProfile> sharedProfile();

    std::weak_ptr<QWebEngineProfile> m_profile;
};
