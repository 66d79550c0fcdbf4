#pragma once

#include "platform/plugins/xmpp/StropheStream.h"

class StrophePlugin : public QObject, public XmppPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID XmppPlugin_iid)
    Q_INTERFACES(XmppPlugin)

public:
    XmppStream* open(const XmppAccount& account, const XmppStream::Listener& listener) override
    {
        return new StropheStream(account, listener);
    }
};
