#pragma once

#include "ChatVc/View/ChatCell.h"

#include "platform/ui/EmojiTextLayout.h"

class Hairline;

/// The card of a service order. It shows no state, since a message does not change when the order is paid.
class OrderChatCell : public ChatCell {
public:
    explicit OrderChatCell(bool mine);

    static QSize bubbleSize(const ModelOfMsgCellBasic& model);

private:
    void showContent(ModelOfMsgCellBasic& model) override;
    void paintBubble(QPainter& painter) override;
    void layOutCard();

    EmojiTextLayout m_title;
    ImageView* m_icon;
    Label* m_goods;
    Label* m_price;
    Hairline* m_divider;
    Label* m_invitation;
    ImageView* m_arrow;
};
