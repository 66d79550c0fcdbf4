#include "platform/chat/MessageStore.h"

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

constexpr int caughtUpMark = 1;
// The rows of ARCHIVE_POSITION.
constexpr int positionRow = 1;
constexpr int pastEndRow = 2;

// The bundled file "storage" is a database that holds the first table alone.
constexpr std::array setUp{
    "PRAGMA journal_mode = WAL",
    // A power cut may undo the last commits, but the archive position goes back with them.
    "PRAGMA synchronous = NORMAL",
    "BEGIN",
    R"(CREATE TABLE IF NOT EXISTS RCT_MESSAGE (
        id INTEGER PRIMARY KEY AUTOINCREMENT, target_id TEXT NOT NULL, sender_id TEXT NOT NULL, uid TEXT,
        status INTEGER, sent_time INTEGER, received_time INTEGER, object_name TEXT, content BLOB))",
    "CREATE INDEX IF NOT EXISTS MESSAGE_BY_TARGET ON RCT_MESSAGE (target_id)",
    "CREATE UNIQUE INDEX IF NOT EXISTS MESSAGE_BY_UID ON RCT_MESSAGE (uid, sender_id)",
    "CREATE INDEX IF NOT EXISTS MESSAGE_SENDING ON RCT_MESSAGE (status) WHERE status = 0",
    // Keeps a catch-up from bringing back what the user deleted.
    "CREATE TABLE IF NOT EXISTS DELETED_MESSAGE (uid TEXT, sender_id TEXT, UNIQUE (uid, sender_id))",
    R"(CREATE TRIGGER IF NOT EXISTS REMEMBER_DELETED AFTER DELETE ON RCT_MESSAGE BEGIN
        INSERT OR IGNORE INTO DELETED_MESSAGE VALUES (old.uid, old.sender_id); END)",
    "CREATE TABLE IF NOT EXISTS ARCHIVE_POSITION (id INTEGER PRIMARY KEY, archive_id TEXT)",
    // The server's archive holds these too, but they did not reach the partner.
    "CREATE TABLE IF NOT EXISTS REFUSED_MESSAGE (uid TEXT, sender_id TEXT, UNIQUE (uid, sender_id))",
    // One row: when the file was made, in milliseconds since 1970.
    "CREATE TABLE IF NOT EXISTS STORE_MADE (at INTEGER NOT NULL)",
    "UPDATE RCT_MESSAGE SET status = 1 WHERE status = 0",
    "COMMIT",
};

StoredMessage readRow(const Sqlite::Statement& row)
{
    return {.message = {.messageId = row.integer(0),
                        .targetId = row.text(1),
                        .senderUserId = row.text(2),
                        .status = ChatMessage::Status(row.integer(4)),
                        .sentTime = row.integer(5),
                        .receivedTime = row.integer(6)},
            .uid = row.text(3),
            .objectName = row.text(7),
            .content = row.bytes(8)};
}

} // namespace

void MessageStore::open(const QString& path)
{
    if (path == m_path)
        return;
    close();
    m_path = path;
    database();
}

void MessageStore::close()
{
    saveStatuses();
    m_unsavedStatuses.clear();
    m_database.reset();
    m_path.clear();
    m_ready = false;
}

MessageStore::Outcome MessageStore::add(StoredMessage& stored)
{
    Sqlite* const sqlite = database();
    if (!sqlite)
        return Outcome::Failed;
    ChatMessage& message = stored.message;
    auto insertion = sqlite->query(
        R"(INSERT OR IGNORE INTO RCT_MESSAGE SELECT NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8
           WHERE NOT EXISTS (SELECT 1 FROM DELETED_MESSAGE WHERE uid = ?3 AND sender_id = ?2) RETURNING id)",
        {message.targetId, message.senderUserId, stored.uid, int(message.status), message.sentTime,
         message.receivedTime, stored.objectName, stored.content});
    qint64 messageId = -1;
    while (insertion.nextRow())
        messageId = insertion.integer(0);
    if (!insertion.isDone()) {
        reportFailure("Cannot store a message");
        return Outcome::Failed;
    }
    message.messageId = messageId;
    return messageId < 0 ? Outcome::Known : Outcome::Added;
}

bool MessageStore::update(const StoredMessage& stored)
{
    const bool updated =
        run("UPDATE RCT_MESSAGE SET status = ?, object_name = ?, content = ? WHERE id = ?",
            {int(stored.message.status), stored.objectName, stored.content, stored.message.messageId});
    if (updated)
        m_unsavedStatuses.remove(stored.message.messageId);
    return updated;
}

void MessageStore::setStatus(qint64 messageId, ChatMessage::Status status)
{
    if (m_path.isEmpty())
        return;
    m_unsavedStatuses[messageId] = status;
    saveStatuses();
}

void MessageStore::saveStatuses()
{
    for (const auto& [messageId, status] : m_unsavedStatuses.toStdMap()) {
        if (run("UPDATE RCT_MESSAGE SET status = ? WHERE id = ? AND status != ?",
                {int(status), messageId, int(ChatMessage::Status::Received)}))
            m_unsavedStatuses.remove(messageId);
    }
}

void MessageStore::setRefused(qint64 messageId)
{
    setStatus(messageId, ChatMessage::Status::Failed);
    run("INSERT OR IGNORE INTO REFUSED_MESSAGE SELECT uid, sender_id FROM RCT_MESSAGE WHERE id = ?",
        {messageId});
}

std::optional<qint64> MessageStore::confirmFailed(const QString& uid, const QString& senderId)
{
    const auto found = select("uid = ?1 AND sender_id = ?2 AND NOT EXISTS "
                              "(SELECT 1 FROM REFUSED_MESSAGE WHERE uid = ?1 AND sender_id = ?2)",
                              {uid, senderId});
    if (found.isEmpty() || found.first().message.status != ChatMessage::Status::Failed)
        return std::nullopt;
    const qint64 messageId = found.first().message.messageId;
    setStatus(messageId, ChatMessage::Status::Sent);
    return messageId;
}

bool MessageStore::remove(qint64 messageId)
{
    return run("DELETE FROM RCT_MESSAGE WHERE id = ?", {messageId});
}

std::optional<StoredMessage> MessageStore::find(qint64 messageId)
{
    const auto found = select("id = ?", {messageId});
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

std::optional<StoredMessage> MessageStore::findByUid(const QString& uid, const QString& senderId)
{
    const auto found = select("uid = ? AND sender_id = ?", {uid, senderId});
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QList<StoredMessage> MessageStore::latest(const QString& targetId, int count)
{
    return select("target_id = ? ORDER BY id DESC LIMIT ?", {targetId, std::max(count, 0)});
}

QString MessageStore::archivePosition()
{
    return archiveId(positionRow);
}

void MessageStore::setArchivePosition(const QString& archiveId)
{
    run("REPLACE INTO ARCHIVE_POSITION VALUES (?, ?)", {positionRow, archiveId});
    if (!archiveId.isEmpty() && archiveId == pastEnd())
        setCaughtUp();
}

QString MessageStore::pastEnd()
{
    return archiveId(pastEndRow);
}

void MessageStore::setPastEnd(const QString& archiveId)
{
    run("REPLACE INTO ARCHIVE_POSITION VALUES (?, ?)", {pastEndRow, archiveId});
}

QString MessageStore::archiveId(int row)
{
    Sqlite* const sqlite = database();
    if (!sqlite)
        return {};
    auto found = sqlite->query("SELECT archive_id FROM ARCHIVE_POSITION WHERE id = ?", {row});
    return found.nextRow() ? found.text(0) : QString();
}

QDateTime MessageStore::madeAt()
{
    Sqlite* const sqlite = database();
    if (!sqlite)
        return {};
    auto found = sqlite->query("SELECT at FROM STORE_MADE");
    return found.nextRow() ? QDateTime::fromMSecsSinceEpoch(found.integer(0), Qt::UTC) : QDateTime();
}

bool MessageStore::hasCaughtUp()
{
    Sqlite* const sqlite = database();
    if (!sqlite)
        return false;
    // A position alone does not do: a catch-up that was cut short in the past leaves one.
    auto row = sqlite->query("PRAGMA user_version");
    return row.nextRow() && row.integer(0) == caughtUpMark;
}

void MessageStore::setCaughtUp()
{
    run(QString("PRAGMA user_version = %1").arg(caughtUpMark), {});
}

Sqlite* MessageStore::database()
{
    if (m_path.isEmpty())
        return nullptr;
    if (!m_ready)
        openFile();
    if (m_database->isDamaged())
        replaceFile();
    return m_ready ? m_database.get() : nullptr;
}

void MessageStore::openFile()
{
    m_database.reset();
    QDir().mkpath(QFileInfo(m_path).path());
    m_database = std::make_unique<Sqlite>(m_path);
    m_ready = std::ranges::all_of(setUp, [this](const char* sql) { return m_database->run(sql); })
              && noteWhenMade();
    if (!m_ready)
        reportFailure("Cannot open the message store");
}

bool MessageStore::noteWhenMade()
{
    // A file of an earlier version counts as made when this version first opens it: what came before that
    // stays judged as it was, and what comes after is news.
    return m_database->run("INSERT INTO STORE_MADE SELECT ? WHERE NOT EXISTS (SELECT 1 FROM STORE_MADE)",
                           {Clock::now().toMSecsSinceEpoch()});
}

void MessageStore::replaceFile()
{
    if (m_path.isEmpty())
        return;
    m_database.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        Files::setAside(m_path + suffix);
    openFile();
    // Media files are named after local ids, so the new ids start beyond any that the old store gave out.
    m_database->run("INSERT INTO sqlite_sequence VALUES ('RCT_MESSAGE', ?)",
                    {Clock::now().toSecsSinceEpoch()});
    Clock::post({qApp, replaced});
}

void MessageStore::reportFailure(const QString& what) const
{
    Console::line(what + ": " + m_database->error());
    // A damaged file is replaced at the next use, so there is nothing for the user to do.
    if (!m_database->isDamaged())
        Files::reportFailedWrite();
}

bool MessageStore::run(const QString& sql, const QVariantList& values)
{
    Sqlite* const sqlite = database();
    if (!sqlite)
        return false;
    const bool done = sqlite->run(sql, values);
    if (!done)
        reportFailure("Cannot write to the message store");
    return done;
}

QList<StoredMessage> MessageStore::select(const QString& condition, const QVariantList& values)
{
    QList<StoredMessage> found;
    if (Sqlite* const sqlite = database()) {
        for (auto row = sqlite->query("SELECT * FROM RCT_MESSAGE WHERE " + condition, values); row.nextRow();)
            found.append(readRow(row));
    }
    for (StoredMessage& stored : found) {
        ChatMessage& message = stored.message;
        if (message.isOutgoing())
            message.status = m_unsavedStatuses.value(message.messageId, message.status);
    }
    return found;
}
