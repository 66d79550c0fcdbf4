#include "ChatVc/TranscriptRows.h"

#include "ChatVc/MessageMedia.h"
#include "messaging/MRCIM.h"
#include "messaging/Mbulter.h"
#include "messaging/content/RCCustomVoiceMessage.h"
#include "messaging/model/MsgTypeInTxtExtra.h"
#include "messaging/transcript/ToolOfCellInChat.h"
#include "platform/chat/Contents.h"
#include "platform/core/Clock.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/Images.h"

namespace {

using List = MTableviewDelegateQmr;

constexpr QSize blankBound{60, 60};
/// Keeps the bubble of a panorama or a long screenshot thick enough to be tapped; its picture is cropped.
constexpr QSize thinnestBlank{20, 20};
constexpr QColor blankColor{222, 221, 224};
constexpr double noTimeLabel = -1;

StatusOfSend statusOf(const ChatMessage& message)
{
    if (message.status == ChatMessage::Status::Sending)
        return StatusOfSend::sending;
    return message.status == ChatMessage::Status::Failed ? StatusOfSend::fail : StatusOfSend::success;
}

MMsgBasic commonOf(const ChatMessage& message)
{
    return {.statusOfSend = statusOf(message),
            .imgHeadUrlOrFilePath =
                message.isOutgoing() ? QString() : Mbulter::getAvatarUrlById(message.senderUserId),
            .isSend = message.isOutgoing(),
            .msgId = message.messageId};
}

/// A plain thumbnail in the shape of the message's picture; square while the picture has no file.
QImage blankThumbnail(const ChatMessage& message)
{
    const QSize size = ImageCodec::sizeOfFile(MessageMedia::path(message));
    QImage blank(size.isEmpty() ? blankBound
                                : size.scaled(blankBound, Qt::KeepAspectRatio).expandedTo(thinnestBlank),
                 QImage::Format_RGB32);
    blank.fill(blankColor);
    return blank;
}

List::Row textRow(const ChatMessage& message, const QString& text, double time)
{
    if (MRCIM::isHiddenServeMsg(message))
        return nullptr;
    const QJsonObject extra = MRCIM::extraOf(message).value_or(QJsonObject());
    if (extra["type"] == int(MsgTypeInTxtExtra::OrderMsg))
        return List::getModelOfMsgCellOrder(MMsgOrder().initMMsgOrder(extra, commonOf(message)), time);
    return List::getModelOfMsgCellTxt(MMsgTxt().initMMsgTxt(text, commonOf(message)), time);
}

List::Row voiceRow(const ChatMessage& message, qint64 seconds, double time)
{
    return List::getModelOfMsgCellVoice(
        MMsgVoice().initMMsgVoice(MessageMedia::urlOrPath(message), commonOf(message), float(seconds)), time);
}

List::Row pictureRow(const ChatMessage& message, double time)
{
    return List::getModelOfMsgCellImg(
        MMsgImg().initMMsgImg(blankThumbnail(message), MessageMedia::urlOrPath(message), commonOf(message)),
        time);
}

List::Row locationRow(const ChatMessage& message, const QString& name, double time)
{
    // A snapshot never travels with the message, so a butler's place is shown on a drawn map.
    const QImage drawnMap = Images::named("drawnMap");
    return List::getModelOfMsgCellLocation(
        MMsgLocation().initMMsgLocation(name, drawnMap, MessageMedia::urlOrPath(message), commonOf(message)),
        time);
}

} // namespace

List::Row TranscriptRows::forMessage(const ChatMessage& message, double time)
{
    if (const auto* text = message.contentAs<TextContent>())
        return textRow(message, text->text, time);
    if (const auto* voice = message.contentAs<VoiceContent>())
        return voiceRow(message, voice->duration, time);
    if (const auto* voice = message.contentAs<RCCustomVoiceMessage>())
        return voiceRow(message, voice->duration, time);
    if (const auto* place = message.contentAs<LocationContent>())
        return locationRow(message, place->name, time);
    return message.contentAs<ImageContent>() ? pictureRow(message, time) : nullptr;
}

List::Row TranscriptRows::Run::next(const ChatMessage& message)
{
    const double time =
        double(message.sentTime > 0 ? message.sentTime : Clock::now().toMSecsSinceEpoch()) / 1000;
    // All lists share the time of the last label. Writing this run's again makes it that time.
    ToolOfCellInChat::getTxtOfTimeByTimestamp(m_labelTime);
    List::Row row = forMessage(message, time);
    if (row && !row->timeCreate.isEmpty())
        m_labelTime = time;
    return row;
}

List::Row TranscriptRows::greeting(const QString& text)
{
    const QString avatar = Mbulter::getAvatarUrlById(Mbulter::shareMbulterManager().idNow());
    return List::getModelOfMsgCellTxt(
        MMsgTxt().initMMsgTxt(text, {.imgHeadUrlOrFilePath = avatar, .isSend = false}), noTimeLabel);
}
