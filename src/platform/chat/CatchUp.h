#pragma once

#include "platform/chat/Arrival.h"
#include "platform/chat/MessageStore.h"
#include "platform/xmpp/XmppLink.h"

#include <QSet>

/// Turns a link that may drop into a sequence of messages without gaps, though with repetitions.
/// Each connection first reads the server's archive (XEP-0313) from the store's position on. What the archive
/// held when the store first met it, and was sent before the store was made, is the past: it is marked as
/// history, however the connections fall. A catch-up ends at the archive's end, at a page that goes back to
/// where it has been, or at a query that is not answered in time, which ends the connection.
class CatchUp : public QObject {
    Q_OBJECT

public:
    CatchUp(XmppLink& link, MessageStore& store);

signals:
    void arrived(const Arrival& arrival);

private:
    void begin();
    void requestPastEnd();
    void requestPage(const QString& after);
    void query(const XmlElement& page);
    void finish();
    void giveUp();
    void handleStanza(const XmlElement& stanza);
    void handleLive(const XmlElement& stanza);
    void handleArchived(const XmlElement& result);
    Arrival readArchived(const XmlElement& forwarded, const QString& archiveId) const;
    bool concernsSelf(const XmlElement& stanza) const;
    void handlePageEnd(const XmlElement& reply);
    void handlePastEnd(const XmlElement& reply);
    void handleRefusal(const XmlElement& error);
    Arrival read(const XmlElement& stanza, const XmlElement& delay, const QString& archiveId) const;

    XmppLink& m_link;
    MessageStore& m_store;
    QString m_queryId; ///< Empty once the archive has been read.
    QString m_after;
    QSet<QString> m_positions; ///< Where this catch-up has asked the archive to go on from.
    Timer m_deadline;
    QDateTime m_storeMade;
    QString m_pastEnd;
    bool m_seeksPastEnd = false; ///< Whether the query under way asks only for the archive's last entry.
    QList<Arrival> m_held;       ///< Live messages that must not overtake the archive's.
    bool m_fillsHistory = false;
};
