#pragma once

#include "foundation/account/TargetType.h"
#include "messaging/ReceivedPictures.h"
#include "platform/chat/ChatMessage.h"
#include "platform/chat/ChatTypes.h"

#include <QGeoCoordinate>
#include <QJsonObject>

#include <limits>

/// The chat manager: sends to the current butler, announces what butlers send, and pages the history.
class MRCIM : public QObject {
public:
    enum class SendMsgReadyStatus { Success, NoMbulter };

    /// As an oldest id: paging starts from the newest message.
    static constexpr qint64 noOldestMsg = std::numeric_limits<qint64>::max();

    /// Where the next page of each conversation starts: it holds only smaller ids.
    qint64 idOldestMsgManager = noOldestMsg;
    qint64 idOldestMsgNormal = noOldestMsg;

    static MRCIM& shareManager();
    void becomeRCIMReceiver();
    void logout();

    /// Without a current butler the member is signed out, unless the stored token still waits to sign in:
    /// that is tried again.
    SendMsgReadyStatus getSendMsgReadyStatus();

    // Without a current butler nothing is sent and nobody is called back. `storedId` names a message that
    // the client holds already: it is sent with this content to the butler for whom it was written.
    void sendMsgTxt(const QString& text, const SendCallbacks& done, std::optional<qint64> storedId = {});
    void sendMsgImg(const QString& key, const SendCallbacks& done, std::optional<qint64> storedId = {});
    void sendMsgVoice(const QString& key, qint64 duration, const SendCallbacks& done,
                      std::optional<qint64> storedId = {});
    void sendMsgLocation(const QString& name, const QGeoCoordinate& place, const SendCallbacks& done,
                         std::optional<qint64> storedId = {});
    /// When the conversation's latest message arrived; 0 unless that is the butler's.
    qint64 getLastReciveMsgId() const;

    void onRCIMReceiveMessage(const ChatMessage& message);
    void onRCIMConnectionStatusChanged(ConnectionStatus status);
    /// The application plays the alert sound itself.
    static bool onRCIMCustomAlertSound(const ChatMessage&) { return true; }
    /// The JSON object in the content's extra field, if it holds one.
    static std::optional<QJsonObject> extraOf(const ChatMessage& message);
    /// The "type" of a text that is meant for the application, not for the member; none for other messages.
    static std::optional<qint64> getServeMsgType(const ChatMessage& message);
    static bool isHiddenServeMsg(const ChatMessage& message) { return getServeMsgType(message).has_value(); }
    /// The message in the object of `NotificationNewMsg` or `NSNotificationNewMsgImg`.
    static std::optional<ChatMessage> announcedMsg(const QVariant& object);

    /// The next ten older messages of the current conversation, newest first.
    QList<ChatMessage> getChatHistroy();
    void setIdOldestMsg(qint64 id) { oldestId() = id; }
    /// Makes the history go on from this message, unless it has a starting point already.
    void changeOldestMsg(qint64 id);
    void deleteMsg(qint64 id);
    static std::optional<ChatMessage> getMsgById(qint64 id);
    static QString getNickNameByMsgId(qint64 id);
    static QString getAvatarUrlByMsgId(qint64 id);

private:
    MRCIM();

    qint64& oldestId();
    void send(const MessageContent& content, const QString& pushText, const SendCallbacks& done,
              std::optional<qint64> storedId);
    SendCallbacks markingSeen(const SendCallbacks& done);

    ReceivedPictures m_pictures;
};
