#include "platform/chat/MessagingClient.h"

#include "platform/chat/ChatWire.h"
#include "platform/chat/Contents.h"
#include "platform/chat/PushClient.h"
#include "platform/core/Console.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"

#include <QJsonDocument>
#include <QUuid>

MessagingClient& MessagingClient::shared()
{
    static MessagingClient client;
    return client;
}

MessagingClient::MessagingClient()
{
    registerContentType<TextContent>();
    registerContentType<ImageContent>();
    registerContentType<LocationContent>();
    registerContentType<VoiceContent>();

    m_store.replaced = {this, &MessagingClient::handleReplacedStore};
    m_outbox.bouncedLater = {this, &MessagingClient::takeBounce};
    connect(&m_catchUp, &CatchUp::arrived, &m_inbox, &Inbox::add);
    connect(&m_link, &XmppLink::opened, this, &MessagingClient::handleOpened);
    connect(&m_link, &XmppLink::dropped, this, [this] {
        if (m_status == ConnectionStatus::Connecting)
            Console::line("Cannot connect to the chat server " + Settings::current().chatServer);
        setStatus(ConnectionStatus::Connecting);
    });
    connect(&m_link, &XmppLink::ended, this, &MessagingClient::handleEnd);
    connect(&m_link, &XmppLink::received, this, [](const XmlElement& stanza) {
        if (const auto payload = ChatWire::readPush(stanza))
            PushClient::shared().deliver(*payload);
    });
}

bool MessagingClient::isAvailable()
{
    const Settings& settings = Settings::current();
    return !settings.chatServer.isEmpty() && !settings.chatMemberDomain.isEmpty()
           && !settings.chatStaffDomain.isEmpty();
}

QString MessagingClient::storePath(const QString& appKey, const QString& userId)
{
    return Files::documents() + '/' + Files::safeName(appKey) + '/' + Files::safeName(userId) + "/storage";
}

void MessagingClient::connectWithToken(const QString& userId, const QString& token,
                                       const ConnectCallbacks& callbacks)
{
    logout();
    if (!isAvailable())
        return;
    if (!Jid::isNode(userId) || token.isEmpty()) {
        Clock::post({this, callbacks.tokenIncorrect});
        return;
    }
    // As the server will bind it.
    m_userId = userId.toLower();
    m_connectCallbacks = callbacks;
    m_store.open(storePath(m_appKey, m_userId));

    const Settings& settings = Settings::current();
    const QString address = Jid{m_userId, settings.chatMemberDomain}.toString() + "/phone";
    m_link.start({settings.chatServer, address, token, settings.caFile});
    setStatus(ConnectionStatus::Connecting);
}

void MessagingClient::logout()
{
    endSession(ConnectionStatus::SignedOut);
}

qint64 MessagingClient::sendMessage(const QString& targetId, const MessageContent& content,
                                    const QString& pushText, const SendCallbacks& callbacks)
{
    const qint64 messageId = storeOutgoing(targetId, content);
    sendStored(messageId, content, pushText, callbacks);
    return messageId;
}

qint64 MessagingClient::storeOutgoing(const QString& targetId, const MessageContent& content)
{
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    StoredMessage stored{.message = {.targetId = targetId,
                                     .senderUserId = m_userId,
                                     .status = ChatMessage::Status::Sending,
                                     .sentTime = now,
                                     .receivedTime = now},
                         .uid = QUuid::createUuid().toString(QUuid::WithoutBraces),
                         .objectName = content.objectName(),
                         .content = content.encode()};
    m_store.add(stored);
    return stored.message.messageId;
}

void MessagingClient::sendStored(qint64 messageId, const MessageContent& content, const QString& pushText,
                                 const SendCallbacks& callbacks)
{
    const auto refuse = [&](int code) {
        Clock::post({this, [error = callbacks.error, code, messageId] { error(code, messageId); }});
    };
    auto stored = m_store.find(messageId);
    if (!stored)
        return refuse(m_userId.isEmpty() ? ChatError::NotConnected : ChatError::StoreFailed);
    if (!stored->message.isOutgoing() || m_outbox.holds(messageId))
        return refuse(ChatError::Refused);

    const bool hasAddress = Jid::isNode(stored->message.targetId);
    stored->message.status = hasAddress ? ChatMessage::Status::Sending : ChatMessage::Status::Failed;
    stored->objectName = content.objectName();
    stored->content = content.encode();
    if (!m_store.update(*stored))
        return refuse(ChatError::StoreFailed);
    if (!hasAddress)
        return refuse(ChatError::Refused);
    m_outbox.send(*stored, pushText, callbacks);
}

void MessagingClient::markFailed(qint64 messageId)
{
    m_store.setStatus(messageId, ChatMessage::Status::Failed);
}

void MessagingClient::markSending(qint64 messageId)
{
    m_store.setStatus(messageId, ChatMessage::Status::Sending);
}

std::optional<ChatMessage> MessagingClient::message(qint64 messageId) const
{
    const auto stored = m_store.find(messageId);
    return stored ? decode(*stored) : std::nullopt;
}

QList<ChatMessage> MessagingClient::latestMessages(const QString& targetId, int count) const
{
    QList<ChatMessage> messages;
    for (const StoredMessage& stored : m_store.latest(targetId, count)) {
        if (const auto message = decode(stored))
            messages.append(*message);
    }
    return messages;
}

bool MessagingClient::deleteMessages(const QList<qint64>& messageIds)
{
    bool allGone = true;
    for (const qint64 messageId : messageIds)
        allGone = m_store.remove(messageId) && allGone;
    return allGone;
}

void MessagingClient::handleOpened()
{
    // The stream has checked that the server bound this user, whose store is open already.
    setStatus(ConnectionStatus::Connected);
    std::exchange(m_connectCallbacks.success, {})(QString(m_userId));
}

void MessagingClient::handleEnd(XmppStream::End end)
{
    using enum XmppStream::End;
    const ConnectCallbacks callbacks = m_connectCallbacks;
    endSession(end == Conflict ? ConnectionStatus::SignedInElsewhere : ConnectionStatus::SignedOut);
    if (end == PasswordRefused)
        callbacks.tokenIncorrect();
    else if (end == Conflict && callbacks.success)
        callbacks.signedInElsewhere();
}

void MessagingClient::handleReplacedStore()
{
    // A new connection fills the empty store from the start of the server's archive.
    m_inbox.dropArchived();
    m_store.setArchivePosition({});
    if (m_link.isOpen())
        m_link.drop();
}

bool MessagingClient::take(const Arrival& arrival, int left)
{
    auto message = arrival.message ? decode(*arrival.message) : std::nullopt;
    auto outcome = MessageStore::Outcome::Known;
    if (message && message->content->isComplete()) {
        StoredMessage stored = *arrival.message;
        outcome = m_store.add(stored);
        message->messageId = stored.message.messageId;
    }
    if (outcome == MessageStore::Outcome::Failed)
        return false;
    if (outcome == MessageStore::Outcome::Known && arrival.message && arrival.message->message.isOutgoing())
        confirmFailed(*arrival.message);
    if (!arrival.bounced.isEmpty())
        takeBounce(arrival.bounced);
    if (!arrival.archiveId.isEmpty())
        m_store.setArchivePosition(arrival.archiveId);
    // What the user wrote on another device joins the history, but is no news.
    if (outcome == MessageStore::Outcome::Added && !message->isOutgoing())
        m_receiveHandler(*message, left);
    return true;
}

void MessagingClient::confirmFailed(const StoredMessage& archived)
{
    // One whose confirmation was lost, or that timed out, may have reached the server all the same.
    if (const auto messageId = m_store.confirmFailed(archived.uid, archived.message.senderUserId))
        emit statusCorrected(*messageId, ChatMessage::Status::Sent);
}

void MessagingClient::takeBounce(const QString& uid)
{
    const auto stored = m_store.findByUid(uid, m_userId);
    if (!stored || m_outbox.holds(stored->message.messageId))
        return;
    const ChatMessage::Status status = stored->message.status;
    if (status != ChatMessage::Status::Sent && status != ChatMessage::Status::Failed)
        return;
    m_store.setRefused(stored->message.messageId);
    if (status == ChatMessage::Status::Sent)
        emit statusCorrected(stored->message.messageId, ChatMessage::Status::Failed);
}

void MessagingClient::endSession(ConnectionStatus status)
{
    m_link.stop();
    m_inbox.clear();
    m_outbox.failAll(ChatError::NotConnected);
    m_store.close();
    m_userId.clear();
    m_connectCallbacks = {};
    setStatus(status);
}

void MessagingClient::setStatus(ConnectionStatus status)
{
    if (std::exchange(m_status, status) != status)
        Clock::post({this, [this, status] { m_statusHandler(status); }});
}

std::optional<ChatMessage> MessagingClient::decode(const StoredMessage& stored) const
{
    const auto makeContent = m_contentTypes.value(stored.objectName);
    if (!makeContent || !QJsonDocument::fromJson(stored.content).isObject())
        return std::nullopt;
    const auto content = makeContent();
    content->decodeWithData(stored.content);
    ChatMessage message = stored.message;
    message.content = content;
    return message;
}
