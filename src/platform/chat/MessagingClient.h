#pragma once

#include "platform/chat/CatchUp.h"
#include "platform/chat/ChatMessage.h"
#include "platform/chat/ChatTypes.h"
#include "platform/chat/Inbox.h"
#include "platform/chat/Outbox.h"

#include <QHash>
#include <QList>

#include <functional>

/// The client of the messaging service. Every callback comes later, on the main thread. It plays no sound.
class MessagingClient : public QObject {
    Q_OBJECT

public:
    static MessagingClient& shared();

    /// Whether the settings name a chat server.
    static bool isAvailable();
    /// Where a user's messages are kept, in the table RCT_MESSAGE.
    static QString storePath(const QString& appKey, const QString& userId);

    void initWithAppKey(const QString& appKey) { m_appKey = appKey; }
    /// Replaces any connection, and keeps the new one up until `logout` or a refusal: an attempt that fails
    /// is made again with back-off, and at once when the network returns. While the service is unavailable
    /// nothing is called back.
    void connectWithToken(const QString& userId, const QString& token, const ConnectCallbacks& callbacks);
    /// Sends that are under way fail.
    void logout();
    ConnectionStatus status() const { return m_status; }

    /// Lets received and stored messages of the content's `objectName` be decoded. Others are dropped.
    template <std::derived_from<MessageContent> Content>
    void registerContentType()
    {
        m_contentTypes[Content().objectName()] = [] { return std::make_shared<Content>(); };
    }

    /// Gets each message from staff once, after it was stored, and how many more are waiting.
    void setReceiveHandler(const Callback<const ChatMessage&, int>& handler) { m_receiveHandler = handler; }
    void setStatusHandler(const Callback<ConnectionStatus>& handler) { m_statusHandler = handler; }

    /// Stores the message and sends it; exactly one of the callbacks follows. Returns the local id, or -1.
    qint64 sendMessage(const QString& targetId, const MessageContent& content, const QString& pushText,
                       const SendCallbacks& callbacks);

    /// Stores a message as sending, while its media is uploaded, say. Returns the local id, or -1.
    qint64 storeOutgoing(const QString& targetId, const MessageContent& content);
    /// Sends a stored message, waiting or failed, with its final content. It keeps its id on the wire, so
    /// that the partner can tell a repetition.
    void sendStored(qint64 messageId, const MessageContent& content, const QString& pushText,
                    const SendCallbacks& callbacks);
    void markFailed(qint64 messageId);
    /// For a failed message whose media is being uploaded again.
    void markSending(qint64 messageId);

    std::optional<ChatMessage> message(qint64 messageId) const;
    /// Newest first.
    QList<ChatMessage> latestMessages(const QString& targetId, int count) const;
    bool deleteMessages(const QList<qint64>& messageIds);
    /// For a reader of `storePath` that has found the file damaged: a fresh one is filled from the server.
    void replaceDamagedStore() { m_store.replaceFile(); }

    /// An XMPP server needs no device token and keeps no count of notifications; both are only remembered.
    void setDeviceToken(const QString& token) { m_deviceToken = token; }
    QString deviceToken() const { return m_deviceToken; }
    void recordNotificationEvent() { ++m_notificationEvents; }
    int notificationEvents() const { return m_notificationEvents; }

signals:
    /// The server showed, live or in its archive, that the user's message fared otherwise than its send had
    /// said: a failed one arrived after all, or a sent one was turned away. The store holds the new status.
    void statusCorrected(qint64 messageId, ChatMessage::Status status);

private:
    MessagingClient();

    void handleOpened();
    void handleEnd(XmppStream::End end);
    void handleReplacedStore();
    bool take(const Arrival& arrival, int left);
    void confirmFailed(const StoredMessage& archived);
    void takeBounce(const QString& uid);
    void endSession(ConnectionStatus status);
    void setStatus(ConnectionStatus status);
    std::optional<ChatMessage> decode(const StoredMessage& stored) const;

    QString m_appKey;
    QString m_deviceToken;
    int m_notificationEvents = 0;
    ConnectionStatus m_status = ConnectionStatus::SignedOut;
    QHash<QString, std::function<std::shared_ptr<MessageContent>()>> m_contentTypes;
    Callback<const ChatMessage&, int> m_receiveHandler;
    Callback<ConnectionStatus> m_statusHandler;

    QString m_userId;
    ConnectCallbacks m_connectCallbacks;
    mutable MessageStore m_store; ///< Even a read may have to open the file.
    XmppLink m_link;
    CatchUp m_catchUp{m_link, m_store};
    Inbox m_inbox{std::bind_front(&MessagingClient::take, this)};
    Outbox m_outbox{m_link, m_store};
};
