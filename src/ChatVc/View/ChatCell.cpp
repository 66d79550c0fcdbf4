#include "ChatVc/View/ChatCell.h"

#include "ChatVc/ChatPictures.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/widgets/UIColorZQ.h"
#include "messaging/MRCIM.h"
#include "messaging/Mbulter.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int rowPadding = 7;
constexpr int sideMargin = 10;
constexpr int timeHeight = 30;
constexpr int timeFontSize = 12;
constexpr int nameHeight = 18;
constexpr int nameFontSize = 11;
constexpr QSize avatarSize{40, 40};
constexpr int avatarGap = 4;
constexpr int cornerRadius = 10;
constexpr int memberTailMiddle = 20;
/// Higher in its bubble, which the name pushes down from the avatar.
constexpr int butlerTailMiddle = 15;
constexpr int markSide = 36;

int avatarTop(const ModelOfMsgCellBasic& model)
{
    return rowPadding + (model.timeCreate.isEmpty() ? 0 : timeHeight);
}

int bubbleTop(const ModelOfMsgCellBasic& model)
{
    return avatarTop(model) + (model.isSend ? 0 : nameHeight);
}

} // namespace

ChatCell::ChatCell(bool mine)
    : m_mine(mine)
    , m_time(new Label({}, timeFontSize, Theme::secondaryText, this))
    , m_name(new Label({}, nameFontSize, Theme::secondaryText, this))
    , m_avatar(new ImageView(mine ? defaultHeadImgUser : defaultHeadImgManager, this))
    , m_sendingMark(new ActivityIndicator(ActivityIndicator::Style::Gray, this))
    , m_failureMark(new Button(this))
{
    m_time->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_name->setVisible(!mine);
    m_avatar->setObjectName(mine ? "memberAvatar" : "butlerAvatar");
    m_avatar->setContentMode(ImageView::ContentMode::AspectFill);
    m_avatar->setCornerRadius(avatarSize.width() / 2.0);
    m_failureMark->setObjectName("resendButton");
    m_failureMark->setAccessibleName("重发");
    m_failureMark->setImageName("sendFailed");
    connect(m_failureMark, &Button::clicked, this, &ChatCell::resendTapped);
    if (mine) {
        showMemberAvatar();
        NotificationCenter::observe(NotificationChangeAvator, this, &ChatCell::showMemberAvatar);
    }
}

int ChatCell::heightFor(const ModelOfMsgCellBasic& model, QSize bubble)
{
    return std::max(bubbleTop(model) + bubble.height(), avatarTop(model) + avatarSize.height()) + rowPadding;
}

void ChatCell::showModel(ModelOfMsgCellBasic& model, QSize bubble)
{
    m_model = &model;
    m_rowContext = std::make_unique<QObject>();
    layOut(model, bubble);
    m_time->setText(model.timeCreate);
    m_time->setVisible(!model.timeCreate.isEmpty());
    if (!m_mine)
        showButler(model);
    showSendState(model.statusOfSend());
    connect(&model, &ModelOfMsgCellBasic::statusOfSendWritten, rowContext(),
            [this](StatusOfSend status) { showSendState(status); });
    showContent(model);
    update();
}

void ChatCell::layOut(const ModelOfMsgCellBasic& model, QSize bubble)
{
    const auto onOwnSide = [this](QRect frame) {
        if (m_mine)
            frame.moveRight(width() - 1 - frame.left());
        return frame;
    };
    const int bubbleLeft = sideMargin + avatarSize.width() + avatarGap;
    const QRect mark(bubbleLeft + bubble.width(), bubbleTop(model) + (bubble.height() - markSide) / 2,
                     markSide, markSide);
    m_bubble = onOwnSide({QPoint(bubbleLeft, bubbleTop(model)), bubble});
    m_time->setGeometry(0, rowPadding, width(), timeHeight);
    m_avatar->setGeometry(onOwnSide({QPoint(sideMargin, avatarTop(model)), avatarSize}));
    m_name->setGeometry(bubbleLeft + tailWidth, avatarTop(model), width() - 2 * bubbleLeft, nameHeight);
    m_sendingMark->setGeometry(onOwnSide(mark));
    m_failureMark->setGeometry(onOwnSide(mark));
}

void ChatCell::showMemberAvatar()
{
    UserModel& member = UserModel::shareManager();
    member.getHeadImg(member.avatar(), m_avatar);
}

void ChatCell::showButler(const ModelOfMsgCellBasic& model)
{
    const bool greeting = model.msgId == MMsgBasic::noId;
    m_name->setText(greeting ? Mbulter::shareMbulterManager().nicknameNow()
                             : MRCIM::getNickNameByMsgId(model.msgId));

    const QString address = model.imgHeadUrlOrFilePath.value_or(QString());
    const auto showAvatar = [this](const QImage& picture) {
        if (picture.isNull())
            m_avatar->setImageName(defaultHeadImgManager);
        else
            m_avatar->setImage(picture);
    };
    const QImage known = ChatPictures::cachedThumbnail(address, avatarSize);
    showAvatar(known);
    if (known.isNull() && !address.isEmpty())
        ChatPictures::loadThumbnail(address, avatarSize, {rowContext(), showAvatar});
}

void ChatCell::showSendState(StatusOfSend status)
{
    m_failureMark->setVisible(status == StatusOfSend::fail);
    if (status == StatusOfSend::sending)
        m_sendingMark->startAnimating();
    else
        m_sendingMark->stopAnimating();
}

QRect ChatCell::body() const
{
    return m_mine ? m_bubble.adjusted(0, 0, -tailWidth, 0) : m_bubble.adjusted(tailWidth, 0, 0, 0);
}

QPainterPath ChatCell::roundedBody() const
{
    QPainterPath path;
    path.addRoundedRect(body(), cornerRadius, cornerRadius);
    return path;
}

void ChatCell::paintBalloon(QPainter& painter) const
{
    const QRectF frame(m_bubble);
    const qreal tip = m_mine ? frame.right() : frame.left();
    const qreal root = tip + (m_mine ? -1 : 1) * (tailWidth + 1);
    const qreal middle = frame.top() + (m_mine ? memberTailMiddle : butlerTailMiddle);
    QPainterPath tail({root, middle - tailWidth});
    tail.lineTo(tip, middle);
    tail.lineTo(root, middle + tailWidth);

    const QColor color = m_mine ? UIColorZQ::ColorMsgSendBg() : UIColorZQ::ColorMsgGetBg();
    painter.fillPath(roundedBody(), color);
    painter.fillPath(tail, color);
}

QColor ChatCell::textColor() const
{
    return m_mine ? UIColorZQ::ColorMsgSend() : UIColorZQ::ColorMsgGet();
}

void ChatCell::prepareForReuse()
{
    m_rowContext.reset();
    m_model = nullptr;
}

void ChatCell::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintBubble(painter);
}

void ChatCell::mousePressEvent(QMouseEvent* event)
{
    if (m_bubble.contains(event->pos()))
        m_pressedPart = Part::Bubble;
    else
        m_pressedPart = m_avatar->geometry().contains(event->pos()) ? Part::Avatar : Part::Background;
    event->ignore(); // The table tells a tap from a long press and from a drag.
}
