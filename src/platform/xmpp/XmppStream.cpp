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
