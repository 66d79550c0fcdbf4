#pragma once

#include "ChatVc/TranscriptRows.h"
#include "foundation/account/TargetType.h"
#include "messaging/model/StatusOfSend.h"
#include "platform/chat/ChatMessage.h"

#include <QObject>

class TableviewDelegateQmr;

/// Posted when a conversation opens, and when the last one has gone.
inline constexpr auto NotificationChatOpened = "NotificationChatOpened";
inline constexpr auto NotificationChatClosed = "NotificationChatClosed";

/// Keeps a transcript in step with the messages between the member and the butlers of one kind.
class Conversation : public QObject {
    Q_OBJECT

public:
    /// Opens the conversation of the registry's current kind: its messages count as read from now on.
    explicit Conversation(TableviewDelegateQmr* transcript);
    ~Conversation() override;

    TargetType kind() const { return m_kind; }
    /// Makes this the conversation that the member writes in.
    void makeCurrent() const;
    /// Adds the next page of history, and above the last page the butler's greeting.
    void loadOlder();

signals:
    /// A message of the other kind was counted as unread.
    void unreadChanged();

private:
    static bool isOpen(TargetType kind);

    bool belongsHere(const ChatMessage& message) const;
    void receive(const QVariant& announcement);
    void countUnread();
    void append(const ChatMessage& message);
    void changeStatus(qint64 msgId, StatusOfSend status);
    void startHistory();
    /// Newest first.
    std::vector<MTableviewDelegateQmr::Row> takeOlderPage();
    qint64& oldestId() const;
    bool hasOlder() const;

    TableviewDelegateQmr* m_transcript;
    TargetType m_kind;
    TranscriptRows::Run m_newestRun; ///< The one that a new message continues.
};
