#include "messaging/transcript/MTableviewDelegateQmr.h"

#include "foundation/api/ZQConfig.h"
#include "messaging/transcript/ModelOfMsgCellImg.h"
#include "messaging/transcript/ModelOfMsgCellLocation.h"
#include "messaging/transcript/ModelOfMsgCellOrder.h"
#include "messaging/transcript/ModelOfMsgCellTxt.h"
#include "messaging/transcript/ModelOfMsgCellVoice.h"
#include "messaging/transcript/ToolOfCellInChat.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/image/ImageCodec.h"
#include "platform/ui/Images.h"

#include <algorithm>

namespace {

constexpr double textSlack = 5;
constexpr double pictureSide = 150;
constexpr double orderCardExtraWidth = 100;

/// Carries the fields that all rows have into the initialiser of one kind.
struct Base : ModelOfMsgCellBasic {
    Base(const MMsgBasic& message, double time, const QSizeF& size, TypeOfMsg kind)
    {
        initModelOfMsgCellBasic(MTableviewDelegateQmr::getTimeCreate(time), message, size, kind);
    }
};

QImage pictureOr(const QImage& picture, const QString& imageName)
{
    return picture.isNull() ? Images::named(imageName) : picture;
}

QSizeF pictureBubble(const QImage& thumbnail)
{
    const QSizeF square(pictureSide, pictureSide);
    return thumbnail.isNull() ? square : QSizeF(thumbnail.size()).scaled(square, Qt::KeepAspectRatio);
}

} // namespace

auto MTableviewDelegateQmr::getModelOfMsgCellTxt(const MMsgTxt& message, double time) -> Row
{
    const auto kind = message.isSend ? TypeOfMsg::TxtMine : TypeOfMsg::TxtOfCustomer;
    const QSizeF size = ToolOfCellInChat::getSizeByStringAndDefaultFont(message.txt) + QSizeF(textSlack, 0);
    auto row = std::make_unique<ModelOfMsgCellTxt>();
    row->initModelOfMsgCellTxt(message.txt, Base(message, time, size, kind));
    return row;
}

auto MTableviewDelegateQmr::getModelOfMsgCellVoice(const MMsgVoice& message, double time) -> Row
{
    const auto kind = message.isSend ? TypeOfMsg::VoiceMine : TypeOfMsg::VoiceOfCustomer;
    const QString label = ToolOfCellInChat::getTxtByVoiceTime(message.timeVoice);
    const QSizeF size = ToolOfCellInChat::getSizeByStringAndDefaultFont(label);
    auto row = std::make_unique<ModelOfMsgCellVoice>();
    row->initModelOfMsgCellVoice(Base(message, time, size, kind), message.timeVoice, message.voiceUrlOrPath,
                                 label);
    return row;
}

auto MTableviewDelegateQmr::getModelOfMsgCellImg(const MMsgImg& message, double time) -> Row
{
    const auto kind = message.isSend ? TypeOfMsg::ImgMine : TypeOfMsg::ImgOfCustomer;
    const QImage thumbnail = pictureOr(message.thumbnailImage, defaultHeadImgUser);
    Console::line(QString("图片大小%1").arg(ImageCodec::jpeg(thumbnail, 0.0).size()));
    auto row = std::make_unique<ModelOfMsgCellImg>();
    row->initModelOfMsgCellImg(thumbnail, message.fullImgUrlOrPath,
                               Base(message, time, pictureBubble(message.thumbnailImage), kind));
    return row;
}

auto MTableviewDelegateQmr::getModelOfMsgCellLocation(const MMsgLocation& message, double time) -> Row
{
    auto row = std::make_unique<ModelOfMsgCellLocation>();
    row->initModelOfMsgCellLocation(pictureOr(message.thumbnailImage, brokenImageName), message.nameLoaction,
                                    message.fullImgUrlOrPath,
                                    Base(message, time, imageBubbleMaxSize(), TypeOfMsg::LocationMine));
    return row;
}

auto MTableviewDelegateQmr::getModelOfMsgCellOrder(const MMsgOrder& message, double time) -> Row
{
    const QString text = message.name + "订单支付消息";
    const QSizeF frame(msgInsetLeft + msgInsetRight + orderCardExtraWidth, msgInsetTop + msgInsetBottom);
    const QSizeF size = ToolOfCellInChat::getSizeByStringAndDefaultFont(text) + frame;
    auto row = std::make_unique<ModelOfMsgCellOrder>();
    row->initModelOfMsgCellOrder(Base(message, time, size, TypeOfMsg::OrderCustomer), text, message);
    return row;
}

QString MTableviewDelegateQmr::getTimeCreate(double time)
{
    return ToolOfCellInChat::getVisableTimeTxt(time == 0 ? double(Clock::now().toSecsSinceEpoch()) : time);
}

std::optional<int> MTableviewDelegateQmr::rowOf(qint64 msgId) const
{
    // From the end, where the messages that still change are.
    for (int row = nbOfMsg() - 1; row >= 0; --row) {
        if (m_rows[row]->msgId == msgId)
            return row;
    }
    return std::nullopt;
}

void MTableviewDelegateQmr::appendMsg(Row row)
{
    m_rows.push_back(std::move(row));
}

void MTableviewDelegateQmr::insertMsgAtFirst(Row row)
{
    m_rows.push_front(std::move(row));
}

void MTableviewDelegateQmr::deleteMsg(QList<int> rows)
{
    // From the last, so that no removal moves a row that is still to go.
    std::ranges::sort(rows, std::greater());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (contains(row))
            m_rows.erase(m_rows.begin() + row);
    }
}

void MTableviewDelegateQmr::reset()
{
    m_rows.clear();
}

void MTableviewDelegateQmr::changeStatusOfSend(const QString& urlOrPath, qint64 msgId, int row,
                                               StatusOfSend status)
{
    if (!contains(row))
        return;
    ModelOfMsgCellBasic& model = chatHistory(row);
    model.msgId = msgId;
    model.setStatusOfSend(status);
    if (auto* voice = dynamic_cast<ModelOfMsgCellVoice*>(&model))
        voice->voiceUrlOrPath = urlOrPath;
    else if (auto* pictured = dynamic_cast<ModelOfMsgCellPictured*>(&model))
        pictured->imgUrlOrPath = urlOrPath;
}
