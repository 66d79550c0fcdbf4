#pragma once

#include "platform/chat/StoredMessage.h"
#include "platform/core/Callback.h"
#include "platform/store/Sqlite.h"

#include <QDateTime>
#include <QList>
#include <QMap>

/// One user's messages, in SQLite. What it has taken survives the death of the process.
/// A file that cannot be opened is tried again at each use; a damaged one is set aside for a fresh one.
class MessageStore {
public:
    enum class Outcome { Added, Known, Failed };

    /// Messages that an earlier process left as sending become failed.
    void open(const QString& path);
    void close();
    /// For a reader with a connection of its own that has found the file damaged.
    void replaceFile();

    /// Adds the message, giving it its local id, unless the store holds or once held it.
    Outcome add(StoredMessage& stored);
    bool update(const StoredMessage& stored);
    /// A status that cannot be written now is kept, shown to readers, and written with the next one.
    void setStatus(qint64 messageId, ChatMessage::Status status);
    /// Failed, and known to have been turned away by the server.
    void setRefused(qint64 messageId);
    /// Makes a failed message sent, unless it was refused, and returns its local id.
    std::optional<qint64> confirmFailed(const QString& uid, const QString& senderId);
    bool remove(qint64 messageId);

    std::optional<StoredMessage> find(qint64 messageId);
    std::optional<StoredMessage> findByUid(const QString& uid, const QString& senderId);
    QList<StoredMessage> latest(const QString& targetId, int count);

    /// The id of the last entry of the server's archive that has been dealt with; empty before the first.
    QString archivePosition();
    /// Reaching the end of the past makes the store caught up.
    void setArchivePosition(const QString& archiveId);
    /// The last entry that the archive held when this file first met it: it and all before it are the past.
    /// Empty until it is known.
    QString pastEnd();
    void setPastEnd(const QString& archiveId);
    /// When this file was made, by the `Clock`; invalid while it cannot be read. What was sent after it is
    /// news, even if it is in the past.
    QDateTime madeAt();
    /// Whether this file holds all of the past, so that whatever the archive brings now is news.
    bool hasCaughtUp();
    void setCaughtUp();

    /// Told when a damaged file gave way to an empty one.
    Callback<> replaced;

private:
    Sqlite* database();
    void openFile();
    bool noteWhenMade();
    void saveStatuses();
    void reportFailure(const QString& what) const;
    bool run(const QString& sql, const QVariantList& values);
    QString archiveId(int row);
    QList<StoredMessage> select(const QString& condition, const QVariantList& values);

    QString m_path;
    std::unique_ptr<Sqlite> m_database;
    bool m_ready = false;
    QMap<qint64, ChatMessage::Status> m_unsavedStatuses;
};
