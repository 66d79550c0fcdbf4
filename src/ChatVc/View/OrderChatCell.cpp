#include "ChatVc/View/OrderChatCell.h"

#include "foundation/api/ZQConfig.h"
#include "messaging/transcript/ModelOfMsgCellOrder.h"
#include "messaging/transcript/ToolOfCellInChat.h"
#include "orders/order/ServiceIcon.h"
#include "platform/ui/Hairline.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

constexpr int padding = 12;
constexpr int titleTop = 4;
constexpr int iconSide = 44;
constexpr int iconGap = 10;
constexpr int summaryHeight = iconSide + padding;
constexpr int footerHeight = 34;
constexpr int arrowWidth = 14;
/// The widest title; all cards are that wide, so that they line up.
constexpr double titleShare = 0.6;

} // namespace

OrderChatCell::OrderChatCell(bool mine)
    : ChatCell(mine)
    , m_icon(new ImageView(this))
    , m_goods(new Label({}, 13, Theme::secondaryText, this))
    , m_price(new Label({}, 17, Theme::accent, this))
    , m_divider(new Hairline(this))
    , m_invitation(new Label("查看订单详情", 12, Theme::secondaryText, this))
    , m_arrow(new ImageView("forward", this))
{
    m_price->setBold(true);
    m_price->setMinimumFontSize(11);
}

QSize OrderChatCell::bubbleSize(const ModelOfMsgCellBasic& model)
{
    return {qRound(titleShare * screenWidth()) + 2 * padding + tailWidth,
            qRound(model.sizeCell.height()) + summaryHeight + footerHeight};
}

void OrderChatCell::showContent(ModelOfMsgCellBasic& model)
{
    const auto& order = static_cast<ModelOfMsgCellOrder&>(model);
    ToolOfCellInChat::layOut(m_title, order.txt);
    m_icon->setImageName(ServiceIcon::named(order.name));
    m_goods->setText(order.goodsName.simplified());
    // A card without a readable price holds 0, and must not say that the order is free.
    m_price->setText(order.price > 0 ? "¥" + QString::number(order.price, 'f', 2) : QString());
    setAccessibleName(order.txt);
    layOutCard();
}

void OrderChatCell::layOutCard()
{
    const QRect card = body().adjusted(padding, 0, -padding, 0);
    const int footerTop = card.bottom() + 1 - footerHeight;
    const int summaryTop = footerTop - summaryHeight;
    const int textLeft = card.left() + iconSide + iconGap;
    const QSize line(card.right() + 1 - textLeft, iconSide / 2);
    m_icon->setGeometry(card.left(), summaryTop, iconSide, iconSide);
    m_goods->setGeometry({QPoint(textLeft, summaryTop), line});
    m_price->setGeometry({QPoint(textLeft, summaryTop + line.height()), line});
    m_divider->setGeometry(card.left(), footerTop, card.width(), 1);
    m_invitation->setGeometry(card.left(), footerTop, card.width() - arrowWidth, footerHeight);
    m_arrow->setGeometry(card.right() + 1 - arrowWidth, footerTop + (footerHeight - arrowWidth) / 2,
                         arrowWidth, arrowWidth);
}

void OrderChatCell::paintBubble(QPainter& painter)
{
    paintBalloon(painter);
    painter.setPen(textColor());
    m_title.draw(painter, body().topLeft() + QPoint(padding, titleTop));
}
