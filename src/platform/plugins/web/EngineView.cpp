#include "platform/plugins/web/EngineView.h"

#include "platform/plugins/web/PageScripts.h"

#include <QWebEngineScriptCollection>

EngineView::EngineView(std::shared_ptr<QWebEngineProfile> profile, WebPageDelegate& delegate,
                       const QString& caFile, QWidget* parent)
    : QWebEngineView(parent)
    , m_profile(std::move(profile))
    , m_page(m_profile.get(), delegate, caFile)
{
    setPage(&m_page);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
}

void EngineView::evaluate(const QString& script, const Callback<const QVariant&>& done)
{
    m_page.runJavaScript(script, done);
}

void EngineView::setScriptObject(const ScriptObject& object)
{
    m_page.scripts().clear();
    if (!object.name.isEmpty())
        m_page.scripts().insert(PageScripts::scriptObject(object));
}
