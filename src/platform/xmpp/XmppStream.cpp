#include "platform/xmpp/XmppStream.h"

#include "platform/core/Clock.h"
#include "platform/core/Plugins.h"

#include <QCoreApplication>

XmppStream* XmppStream::open(const XmppAccount& account, const Listener& listener)
{
    if (auto* plugin = qobject_cast<XmppPlugin*>(Plugins::load("xmpp")))
        return plugin->open(account, listener);
    Clock::post({qApp, [ended = listener.ended] { ended(End::Dropped); }});
    return nullptr;
}

void XmppStream::endAll()
{
    // Each is a child of the application object, whose destructor would otherwise delete it only after the
    // main thread's event dispatcher, while its thread still posts to that thread.
    qDeleteAll(qApp->findChildren<XmppStream*>(Qt::FindDirectChildrenOnly));
}
