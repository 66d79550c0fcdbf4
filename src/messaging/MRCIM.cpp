#include "messaging/MRCIM.h"

#include "foundation/account/SessionDelegate.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"
#include "messaging/MDataBase.h"
#include "messaging/Mbulter.h"
#include "messaging/content/RCCustomVoiceMessage.h"
#include "messaging/model/ServeMsgType.h"
#include "platform/chat/Contents.h"
#include "platform/chat/MessagingClient.h"
#include "platform/core/Console.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/StatusOverlay.h"

namespace {

const QString messageKey = "msg";
/// How far back a conversation is searched for a message that describes the butler.
constexpr int describingDepth = 100;

void announce(const QString& name, const ChatMessage& message)
{
    NotificationCenter::post(name, QVariantMap{{messageKey, QVariant::fromValue(message)}});
}

void announcePicture(const ChatMessage& message)
{
    announce(NotificationNewMsg, message);
    announce(NSNotificationNewMsgImg, message);
}

TargetType currentKind()
{
    return Mbulter::shareMbulterManager().targetTypeNow();
}

Bulter describedByMessages(const QString& id)
{
    Bulter butler;
    for (const ChatMessage& message : MessagingClient::shared().latestMessages(id, describingDepth)) {
        if (const auto extra = MRCIM::extraOf(message); extra && !MRCIM::isHiddenServeMsg(message)) {
            butler.setValuesForKeys(*extra);
            break;
        }
    }
    butler.targetId = id;
    return butler;
}

/// The history shows only the registry's butlers, and the registry's file may have been lost.
void enrolForgottenButlers()
{
    for (const QString& id : MDataBase::getPartnerIds()) {
        if (!Mbulter::types().contains(id))
            Mbulter::shareMbulterManager().enrol(describedByMessages(id));
    }
}

} // namespace

MRCIM::MRCIM()
    : m_pictures({this, announcePicture})
{
}

MRCIM& MRCIM::shareManager()
{
    static MRCIM manager;
    return manager;
}

void MRCIM::becomeRCIMReceiver()
{
    MessagingClient& client = MessagingClient::shared();
    client.registerContentType<RCCustomVoiceMessage>();
    idOldestMsgManager = idOldestMsgNormal = noOldestMsg;
    enrolForgottenButlers();
    client.setReceiveHandler(
        {this, [this](const ChatMessage& message, int) { onRCIMReceiveMessage(message); }});
    client.setStatusHandler({this, &MRCIM::onRCIMConnectionStatusChanged});
}

void MRCIM::logout()
{
    MessagingClient::shared().logout();
}

MRCIM::SendMsgReadyStatus MRCIM::getSendMsgReadyStatus()
{
    const QString butler = Mbulter::shareMbulterManager().idNow();
    if (butler.isEmpty()) {
        if (UserModel::awaitsLoginByToken()) {
            StatusOverlay::showError("网络异常");
            UserModel::retryLoginByToken();
        } else {
            SessionDelegate::shared().loginOutUnexpected("未获取到客服，请重新登录");
        }
        return SendMsgReadyStatus::NoMbulter;
    }
    Console::line("发给" + butler);
    return SendMsgReadyStatus::Success;
}

void MRCIM::sendMsgTxt(const QString& text, const SendCallbacks& done, std::optional<qint64> storedId)
{
    send(TextContent(text), text, done, storedId);
}

void MRCIM::sendMsgImg(const QString& key, const SendCallbacks& done, std::optional<qint64> storedId)
{
    send(ImageContent(key), pushTextImageMsg, done, storedId);
}

void MRCIM::sendMsgVoice(const QString& key, qint64 duration, const SendCallbacks& done,
                         std::optional<qint64> storedId)
{
    send(RCCustomVoiceMessage::messageInit(key, duration), pushTextVoiceMsg, done, storedId);
}

void MRCIM::sendMsgLocation(const QString& name, const QGeoCoordinate& place, const SendCallbacks& done,
                            std::optional<qint64> storedId)
{
    send(LocationContent(name, place.latitude(), place.longitude()), pushTextLocationMsg, done, storedId);
}

void MRCIM::send(const MessageContent& content, const QString& pushText, const SendCallbacks& done,
                 std::optional<qint64> storedId)
{
    if (getSendMsgReadyStatus() == SendMsgReadyStatus::NoMbulter)
        return;
    MessagingClient& client = MessagingClient::shared();
    if (storedId)
        client.sendStored(*storedId, content, pushText, markingSeen(done));
    else
        client.sendMessage(UserModel::targetId(), content, pushText, markingSeen(done));
}

SendCallbacks MRCIM::markingSeen(const SendCallbacks& done)
{
    // The member may have turned to the other conversation by the time the result comes.
    const auto markSeen = [this, kind = currentKind()](qint64 id) {
        if (id >= 0 && kind == currentKind())
            changeOldestMsg(id);
    };
    const auto succeeded = [markSeen, success = done.success](qint64 id) {
        markSeen(id);
        success(id);
    };
    const auto failed = [markSeen, error = done.error](int code, qint64 id) {
        markSeen(id);
        error(code, id);
    };
    return {{this, succeeded}, {this, failed}};
}

qint64 MRCIM::getLastReciveMsgId() const
{
    const QString butler = UserModel::targetId();
    for (const ChatMessage& message : MessagingClient::shared().latestMessages(butler, 1)) {
        if (message.senderUserId == butler)
            return message.receivedTime;
    }
    return 0;
}

void MRCIM::onRCIMReceiveMessage(const ChatMessage& message)
{
    const std::optional<QJsonObject> extra = extraOf(message);
    if (!extra)
        return;
    Bulter butler;
    butler.setValuesForKeys(*extra);

    const std::optional<qint64> serviceType = getServeMsgType(message);
    if (!serviceType) {
        butler.targetId = message.senderUserId;
        Mbulter::shareMbulterManager().changeBulter(butler);
        if (message.contentAs<ImageContent>())
            m_pictures.add(message);
        else
            announce(NotificationNewMsg, message);
    } else if (serviceType != qint64(ServeMsgType::ChangeBulter)) {
        announce(NotificationNewMsg, message);
    } else if (Json::strictInteger((*extra)["staffType"])) {
        Mbulter::shareMbulterManager().changeBulter(butler);
    }
}

void MRCIM::onRCIMConnectionStatusChanged(ConnectionStatus status)
{
    if (status == ConnectionStatus::SignedInElsewhere)
        SessionDelegate::shared().loginOutUnexpected(
            "账号在异地登陆，如果不是你本人操作，可能你的账号信息已经泄露");
}

std::optional<QJsonObject> MRCIM::extraOf(const ChatMessage& message)
{
    const std::optional<QString>& extra = message.content->extra;
    if (!extra || extra->isEmpty())
        return std::nullopt;
    const QJsonValue json = HelpCommon::dictionaryWithJsonString(*extra);
    return json.isObject() ? std::optional(json.toObject()) : std::nullopt;
}

std::optional<qint64> MRCIM::getServeMsgType(const ChatMessage& message)
{
    if (!message.contentAs<TextContent>())
        return std::nullopt;
    const std::optional<qint64> type =
        Json::strictInteger(extraOf(message).value_or(QJsonObject()).value("type"));
    return type == qint64(ServeMsgType::OrderMsg) ? std::nullopt : type;
}

std::optional<ChatMessage> MRCIM::announcedMsg(const QVariant& object)
{
    const auto message = object.toMap().value(messageKey).value<ChatMessage>();
    return message.content ? std::optional(message) : std::nullopt;
}

QList<ChatMessage> MRCIM::getChatHistroy()
{
    const QList<qint64> ids = MDataBase::getHistoryMsgIds(oldestId(), currentKind());
    QList<ChatMessage> page;
    for (const qint64 id : ids) {
        if (const std::optional<ChatMessage> message = getMsgById(id))
            page << *message;
        else
            Console::line(QString("%1罅隙不存在").arg(id));
    }
    if (!ids.isEmpty())
        setIdOldestMsg(ids.last());
    Console::line(QString("得到%1条数据").arg(page.size()));
    return page;
}

void MRCIM::changeOldestMsg(qint64 id)
{
    if (oldestId() == noOldestMsg)
        setIdOldestMsg(id);
}

qint64& MRCIM::oldestId()
{
    return currentKind() == TargetType::Manager ? idOldestMsgManager : idOldestMsgNormal;
}

void MRCIM::deleteMsg(qint64 id)
{
    MessagingClient::shared().deleteMessages({id});
}

std::optional<ChatMessage> MRCIM::getMsgById(qint64 id)
{
    return MessagingClient::shared().message(id);
}

QString MRCIM::getNickNameByMsgId(qint64 id)
{
    const std::optional<ChatMessage> message = getMsgById(id);
    return message ? Mbulter::getNickNameById(message->senderUserId) : QString();
}

QString MRCIM::getAvatarUrlByMsgId(qint64 id)
{
    const std::optional<ChatMessage> message = getMsgById(id);
    return message ? Mbulter::getAvatarUrlById(message->senderUserId) : QString();
}
