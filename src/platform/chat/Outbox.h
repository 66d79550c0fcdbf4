#pragma once

#include "platform/chat/ChatTypes.h"
#include "platform/chat/MessageStore.h"
#include "platform/xmpp/XmppLink.h"

#include <deque>

/// The messages on their way to the server. Each is followed by a ping, whose answer confirms it.
/// None is ever sent twice by itself: one whose fate is unknown has failed.
class Outbox : public QObject {
public:
    Outbox(XmppLink& link, MessageStore& store);

    /// While the link is down the message waits a few seconds for it.
    void send(const StoredMessage& stored, const QString& pushText, const SendCallbacks& callbacks);
    void failAll(int code);
    bool holds(qint64 messageId) const;

    /// Told of a bounce that came for no message waiting here, with the wire id that it names: the server
    /// of its addressee may refuse one that our own has confirmed.
    Callback<const QString&> bouncedLater;

private:
    struct Entry {
        qint64 messageId;
        XmlElement stanza;
        SendCallbacks callbacks;
        QString pingId; ///< Empty until the message was written.
    };

    void write(Entry& entry);
    void writeWaiting();
    void handleStanza(const XmlElement& stanza);
    void handleBounce(const QString& uid);
    void handleDrop();
    void timeOut();
    void restartPatience();
    void fail(const Entry& entry, int code);

    XmppLink& m_link;
    MessageStore& m_store;
    std::deque<Entry> m_entries;
    Timer m_patience;
    quint64 m_pingCount = 0;
};
