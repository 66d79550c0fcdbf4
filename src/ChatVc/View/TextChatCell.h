#pragma once

#include "ChatVc/View/ChatCell.h"

#include "platform/ui/EmojiTextLayout.h"

/// A bubble of plain text.
class TextChatCell : public ChatCell {
public:
    explicit TextChatCell(bool mine);

    /// A text's size with the bubble's insets around it.
    static QSize bubbleSize(const ModelOfMsgCellBasic& model);

private:
    void showContent(ModelOfMsgCellBasic& model) override;
    void paintBubble(QPainter& painter) override;

    EmojiTextLayout m_text;
    QSizeF m_textSize;
};
