#include "platform/plugins/web/WebPlugin.h"

#include "platform/plugins/web/EngineView.h"
#include "platform/plugins/web/PageScripts.h"

#include <QApplication>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

void configure(QWebEngineSettings& settings)
{
    settings.setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings.setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings.setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings.setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings.setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings.setFontFamily(QWebEngineSettings::StandardFont, "Noto Sans CJK SC");
    settings.setFontFamily(QWebEngineSettings::SansSerifFont, "Noto Sans CJK SC");
    settings.setDefaultTextEncoding("utf-8");
    // Otherwise a return address never reaches the gate. The page refuses to follow such addresses.
    settings.setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
}

void destroyRemainingViews()
{
    QList<QPointer<QWidget>> views;
    for (auto* widget : QApplication::allWidgets()) {
        if (dynamic_cast<EngineView*>(widget))
            views << widget;
    }
    qDeleteAll(views);
}

} // namespace

WebPage* WebPlugin::createPage(WebPageDelegate& delegate, const QString& caFile, QWidget* parent)
{
    auto* view = new EngineView(sharedProfile(), delegate, caFile, parent);
    // The latest routine runs first, so no page outlives the engine, which has just added its own.
    qRemovePostRoutine(destroyRemainingViews);
    qAddPostRoutine(destroyRemainingViews);
    return view;
}

std::shared_ptr<QWebEngineProfile> WebPlugin::sharedProfile()
{
    if (auto profile = m_profile.lock())
        return profile;
    auto profile = std::make_shared<QWebEngineProfile>(); // Without a name it is off the record.
    configure(*profile->settings());
    profile->scripts()->insert(PageScripts::dragScrolling());
    m_profile = profile;
    return profile;
}
