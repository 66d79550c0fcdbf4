#include "ChatVc/MessageSender.h"

#include "ChatVc/MessageMedia.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/MUpToFile.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/SharedValues.h"
#include "messaging/MRCIM.h"
#include "messaging/content/RCCustomVoiceMessage.h"
#include "platform/chat/Contents.h"
#include "platform/chat/MessagingClient.h"
#include "platform/core/Background.h"
#include "platform/core/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/StatusOverlay.h"

#include <QFile>

namespace {

bool butlerIsKnown()
{
    return MRCIM::shareManager().getSendMsgReadyStatus() == MRCIM::SendMsgReadyStatus::Success;
}

bool isSignedIn(const QString& memberId)
{
    return memberId == UserModel::shareManager().id;
}

/// Where a file lies until its message has an id.
QString stagingPath()
{
    return HelpCommon::getMsgPath("outgoing", false);
}

} // namespace

MessageSender& MessageSender::shared()
{
    static MessageSender sender;
    return sender;
}

MessageSender::MessageSender()
{
    connect(&MessagingClient::shared(), &MessagingClient::statusCorrected, this,
            [this](qint64 id, ChatMessage::Status status) {
                emit statusChanged(id, status == ChatMessage::Status::Sent ? StatusOfSend::success
                                                                           : StatusOfSend::fail);
            });
}

bool MessageSender::sendText(const QString& text)
{
    if (!butlerIsKnown())
        return false;
    post(UserModel::targetId(), std::make_shared<TextContent>(text));
    return true;
}

void MessageSender::sendPicture(const QImage& picture)
{
    enqueue(std::make_shared<ImageContent>(MessageMedia::pendingKey),
            [picture] { return ImageCodec::jpeg(picture, 0.0); });
}

void MessageSender::sendVoice(const QByteArray& clip, qint64 seconds)
{
    const auto content = RCCustomVoiceMessage::messageInit(MessageMedia::pendingKey, seconds);
    enqueue(std::make_shared<RCCustomVoiceMessage>(content), [clip] { return clip; });
}

void MessageSender::sendLocation(const QImage& snapshot, const QString& name, const QGeoCoordinate& place)
{
    enqueue(std::make_shared<LocationContent>(name, place.latitude(), place.longitude()),
            [snapshot] { return ImageCodec::jpeg(snapshot, 1.0); });
}

void MessageSender::enqueue(Content content, std::function<QByteArray()> encode)
{
    if (!butlerIsKnown())
        return;
    m_drafts.push_back(
        {UserModel::shareManager().id, UserModel::targetId(), std::move(content), std::move(encode)});
    if (m_drafts.size() == 1)
        stageNext();
}

void MessageSender::stageNext()
{
    auto stage = [encode = std::move(m_drafts.front().encode),
                  path = stagingPath()]() -> std::optional<bool> {
        const QByteArray bytes = encode();
        return bytes.isEmpty() ? std::nullopt : std::optional(Files::write(path, bytes));
    };
    runInBackground(std::move(stage), {this, [this](std::optional<bool> written) {
                                           if (written == false)
                                               StatusOverlay::showError(cannotSaveText);
                                           finishStaging(written.value_or(false));
                                       }});
}

void MessageSender::finishStaging(bool written)
{
    const Draft draft = m_drafts.front();
    if (written && isSignedIn(draft.memberId))
        post(draft.butlerId, draft.content, stagingPath());
    m_drafts.pop_front();
    if (!m_drafts.empty())
        stageNext();
}

void MessageSender::post(const QString& butlerId, const Content& content, const QString& mediaPath)
{
    ChatMessage message{.messageId = MessagingClient::shared().storeOutgoing(butlerId, *content),
                        .targetId = butlerId,
                        .status = ChatMessage::Status::Sending,
                        .content = content};
    const bool stored = message.messageId >= 0;
    if (!stored) {
        message.messageId = --m_lastUnstoredId;
        message.status = ChatMessage::Status::Failed;
        message.senderUserId = UserModel::shareManager().id;
        m_unstored.insert(message.messageId, message);
    }
    if (!mediaPath.isEmpty()) {
        QFile::remove(MessageMedia::path(message));
        QFile::rename(mediaPath, MessageMedia::path(message));
    }
    emit added(message);
    if (stored)
        deliver(message);
}

void MessageSender::deliver(const ChatMessage& message)
{
    if (MessageMedia::awaitsUpload(message))
        upload(message);
    else
        transmit(message, MessageMedia::key(message));
}

void MessageSender::upload(const ChatMessage& message)
{
    const qint64 id = message.messageId;
    const std::optional<QByteArray> bytes = Files::read(MessageMedia::path(message));
    if (!bytes)
        return fail(id);

    // The id means another message once somebody else has signed in.
    const auto stillWanted = [id, member = UserModel::shareManager().id] {
        return isSignedIn(member) && MRCIM::getMsgById(id);
    };
    const auto progress = [this, id, stillWanted](int percent) {
        if (stillWanted())
            emit progressed(id, percent);
    };
    const auto failed = [this, id, stillWanted] {
        if (stillWanted())
            fail(id);
    };
    const auto ended = [this, message, stillWanted, failed](const ObjectStore::Result& result) {
        if (!result.ok()) {
            MUpToFile::clearUpToken();
            failed();
        } else if (stillWanted()) {
            transmit(message, result.key);
        }
    };
    emit progressed(id, 0);
    MUpToFile::upToFile({this, progress}, *bytes, {this, ended}, {this, failed});
}

void MessageSender::transmit(const ChatMessage& message, const QString& key)
{
    const qint64 id = message.messageId;
    const SendCallbacks done{{this, [this, id] { emit statusChanged(id, StatusOfSend::success); }},
                             {this, [this, id] { emit statusChanged(id, StatusOfSend::fail); }}};
    MRCIM& manager = MRCIM::shareManager();
    if (const auto* text = message.contentAs<TextContent>())
        manager.sendMsgTxt(text->text, done, id);
    else if (const auto* voice = message.contentAs<RCCustomVoiceMessage>())
        manager.sendMsgVoice(key, voice->duration, done, id);
    else if (const auto* place = message.contentAs<LocationContent>())
        manager.sendMsgLocation(place->name, {place->latitude, place->longitude}, done, id);
    else
        manager.sendMsgImg(key, done, id);
}

void MessageSender::fail(qint64 id)
{
    MessagingClient::shared().markFailed(id);
    emit statusChanged(id, StatusOfSend::fail);
}

void MessageSender::resend(qint64 id)
{
    const std::optional<ChatMessage> failed = message(id);
    if (!failed || failed->status != ChatMessage::Status::Failed || !butlerIsKnown())
        return;
    if (id >= 0 && failed->targetId == UserModel::targetId()) {
        // Under its old id, so that a butler who did get it the first time does not get it twice.
        MessagingClient::shared().markSending(id);
        emit statusChanged(id, StatusOfSend::sending);
        deliver(*failed);
    } else {
        post(UserModel::targetId(), failed->content, MessageMedia::path(*failed));
        remove(id);
    }
}

void MessageSender::remove(qint64 id)
{
    if (const std::optional<ChatMessage> doomed = message(id); doomed && MessageMedia::hasFile(*doomed))
        QFile::remove(MessageMedia::path(*doomed));
    if (!m_unstored.remove(id))
        MRCIM::shareManager().deleteMsg(id);
    emit removed(id);
}

std::optional<ChatMessage> MessageSender::message(qint64 id) const
{
    return m_unstored.contains(id) ? m_unstored[id] : MRCIM::getMsgById(id);
}

QList<ChatMessage> MessageSender::unstored() const
{
    QList<ChatMessage> messages;
    for (const ChatMessage& message : m_unstored) {
        if (isSignedIn(message.senderUserId))
            messages.prepend(message);
    }
    return messages;
}
