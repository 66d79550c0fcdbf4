#pragma once

#include "messaging/model/StatusOfSend.h"
#include "platform/chat/ChatMessage.h"

#include <QGeoCoordinate>
#include <QImage>
#include <QMap>
#include <QObject>

#include <deque>
#include <functional>

/// Takes what the member composed to the butler who is current at that moment. A message and its file are
/// stored before anything is uploaded, and no screen is needed afterwards: leaving the chat loses nothing.
class MessageSender : public QObject {
    Q_OBJECT

public:
    static MessageSender& shared();

    /// False when there is nobody to send it to, and nothing was kept.
    bool sendText(const QString& text);
    /// Media are encoded off the main thread, one after the other; what gives no bytes is skipped.
    void sendPicture(const QImage& picture);
    void sendVoice(const QByteArray& clip, qint64 seconds);
    void sendLocation(const QImage& snapshot, const QString& name, const QGeoCoordinate& place);

    /// Does nothing unless the message has failed.
    void resend(qint64 id);
    /// Deletes any message with its file. One that is still being uploaded is then never sent.
    void remove(qint64 id);

    /// A message of the store, or a failed one that the store could not take.
    std::optional<ChatMessage> message(qint64 id) const;
    /// The signed-in member's failed messages that the store could not take, oldest first.
    QList<ChatMessage> unstored() const;

signals:
    void added(const ChatMessage& message);
    void progressed(qint64 id, int percent);
    void statusChanged(qint64 id, StatusOfSend status);
    void removed(qint64 id);

private:
    using Content = std::shared_ptr<const MessageContent>;

    struct Draft {
        QString memberId;
        QString butlerId;
        Content content;
        std::function<QByteArray()> encode;
    };

    MessageSender();

    void enqueue(Content content, std::function<QByteArray()> encode);
    void stageNext();
    void finishStaging(bool written);
    /// Stores and sends a message, which takes over the file at `mediaPath`.
    void post(const QString& butlerId, const Content& content, const QString& mediaPath = {});
    void deliver(const ChatMessage& message);
    void upload(const ChatMessage& message);
    void transmit(const ChatMessage& message, const QString& key);
    void fail(qint64 id);

    std::deque<Draft> m_drafts;           ///< The first is being encoded.
    QMap<qint64, ChatMessage> m_unstored; ///< Their ids count downwards.
    qint64 m_lastUnstoredId = -1;
};
