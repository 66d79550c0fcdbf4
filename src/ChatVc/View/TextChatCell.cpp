#include "ChatVc/View/TextChatCell.h"

#include "foundation/api/ZQConfig.h"
#include "messaging/transcript/ModelOfMsgCellTxt.h"
#include "messaging/transcript/ToolOfCellInChat.h"

#include <QPainter>

namespace {

constexpr QSize smallestBubble{46, 40};

} // namespace

TextChatCell::TextChatCell(bool mine)
    : ChatCell(mine)
{
}

QSize TextChatCell::bubbleSize(const ModelOfMsgCellBasic& model)
{
    const QSizeF insets(msgInsetLeft + msgInsetRight, msgInsetTop + msgInsetBottom);
    return (model.sizeCell + insets).toSize().expandedTo(smallestBubble);
}

void TextChatCell::showContent(ModelOfMsgCellBasic& model)
{
    const QString& text = static_cast<ModelOfMsgCellTxt&>(model).txt;
    m_textSize = ToolOfCellInChat::layOut(m_text, text);
    setAccessibleName(QString(m_text.text()).replace(QChar::LineSeparator, '\n'));
}

void TextChatCell::paintBubble(QPainter& painter)
{
    paintBalloon(painter);
    QRectF frame({}, m_textSize);
    frame.moveCenter(QRectF(body()).center());
    painter.setPen(textColor());
    m_text.draw(painter, frame.topLeft().toPoint(), painter.clipBoundingRect());
}
