#include "ChatVc/TableviewDelegateQmr.h"

#include "ChatVc/ChatPictures.h"
#include "ChatVc/MessageMedia.h"
#include "ChatVc/MessageSender.h"
#include "ChatVc/View/BubbleMenu.h"
#include "ChatVc/View/Cell1ChatTableViewCell.h"
#include "ChatVc/View/OrderChatCell.h"
#include "ChatVc/View/PictureChatCell.h"
#include "ChatVc/View/TextChatCell.h"
#include "foundation/api/ZQConfig.h"
#include "messaging/transcript/ModelOfMsgCellImg.h"
#include "messaging/transcript/ModelOfMsgCellOrder.h"
#include "messaging/transcript/ModelOfMsgCellTxt.h"
#include "platform/chat/Contents.h"
#include "platform/core/NotificationCenter.h"
#include "platform/image/ImageViewer.h"
#include "platform/list/TableView.h"
#include "platform/ui/Pasteboard.h"

namespace {

enum class Content { Text, Voice, Picture, Location, Order };

Content contentOf(const ModelOfMsgCellBasic& model)
{
    switch (model.typeMsg) {
    case TypeOfMsg::VoiceMine:
    case TypeOfMsg::VoiceOfCustomer:
        return Content::Voice;
    case TypeOfMsg::ImgMine:
    case TypeOfMsg::ImgOfCustomer:
        return Content::Picture;
    case TypeOfMsg::LocationMine:
        return Content::Location;
    case TypeOfMsg::OrderCustomer:
        return Content::Order;
    default:
        return Content::Text;
    }
}

QSize bubbleSize(const ModelOfMsgCellBasic& model)
{
    switch (contentOf(model)) {
    case Content::Picture:
    case Content::Location:
        return PictureChatCell::bubbleSize(model);
    case Content::Order:
        return OrderChatCell::bubbleSize(model);
    default:
        return TextChatCell::bubbleSize(model);
    }
}

QRect inWindow(const QWidget& view, const QRect& frame)
{
    return frame.translated(view.mapTo(view.window(), QPoint()));
}

QList<BubbleMenu::Item> commandsFor(const ModelOfMsgCellBasic& model)
{
    MessageSender* sender = &MessageSender::shared();
    const qint64 id = model.msgId;
    QList<BubbleMenu::Item> items;
    if (const auto* text = dynamic_cast<const ModelOfMsgCellTxt*>(&model))
        items.append({"复制", {qApp, [text = text->txt] { Pasteboard::setText(text); }}});
    if (model.statusOfSend() == StatusOfSend::fail)
        items.append({"重发", {sender, [sender, id] { sender->resend(id); }}});
    if (id != MMsgBasic::noId)
        items.append({"删除", {sender, [sender, id] { sender->remove(id); }}});
    return items;
}

} // namespace

TableviewDelegateQmr::TableviewDelegateQmr(TableView* table)
    : QObject(table)
    , m_table(table)
{
    table->setDelegate(this);
    table->reloadData();
    connect(table, &TableView::dragBegan, this, &TableviewDelegateQmr::scrollViewWillBeginDragging);
}

void TableviewDelegateQmr::append(Row row)
{
    const int below = m_table->contentHeight() - m_table->contentOffset() - m_table->height();
    const bool nearEnd = m_table->isAtBottom() || below < m_table->height() / 2;
    // An open menu must keep pointing at its bubble.
    const bool held = m_table->isDragging() || m_menu;
    const bool follow = row->isSend || (nearEnd && !held);

    m_ids.insert(row->msgId);
    m_list.appendMsg(std::move(row));
    m_table->insertRows({.row = m_list.nbOfMsg() - 1});
    emit rowCountChanged();
    if (follow)
        m_table->scrollToBottom(m_table->isVisible());
    else if (!m_table->isAtBottom())
        emit appendedUnseen();
}

void TableviewDelegateQmr::insertOlder(std::vector<Row> rows)
{
    const bool wasEmpty = m_list.nbOfMsg() == 0;
    for (Row& row : rows) {
        m_ids.insert(row->msgId);
        m_list.insertMsgAtFirst(std::move(row));
    }
    if (!rows.empty())
        m_table->insertRows({}, int(rows.size()));
    if (wasEmpty)
        m_table->scrollToBottom();
    emit rowCountChanged();
}

void TableviewDelegateQmr::reset()
{
    m_list.reset();
    m_ids.clear();
    m_table->reloadData();
    emit rowCountChanged();
}

void TableviewDelegateQmr::remove(qint64 msgId)
{
    const std::optional<int> row = m_list.rowOf(msgId);
    if (!row)
        return;
    m_ids.remove(msgId);
    m_list.deleteMsg({*row});
    m_table->deleteRows({.row = *row}, 1, RowAnimation::Fade);
    emit rowCountChanged();
}

void TableviewDelegateQmr::changeStatus(qint64 msgId, StatusOfSend status, const QString& urlOrPath)
{
    if (const std::optional<int> row = m_list.rowOf(msgId))
        m_list.changeStatusOfSend(urlOrPath, msgId, *row, status);
}

void TableviewDelegateQmr::changePercent(qint64 msgId, int percent)
{
    const std::optional<int> row = m_list.rowOf(msgId);
    if (auto* picture = row ? dynamic_cast<ModelOfMsgCellImg*>(&m_list.chatHistory(*row)) : nullptr)
        picture->setPercent(percent);
}

int TableviewDelegateQmr::heightForRow(IndexPath indexPath) const
{
    const ModelOfMsgCellBasic& model = m_list.chatHistory(indexPath.row);
    return ChatCell::heightFor(model, bubbleSize(model));
}

TableViewCell* TableviewDelegateQmr::cellForRow(TableView&, IndexPath indexPath)
{
    ModelOfMsgCellBasic& model = m_list.chatHistory(indexPath.row);
    ChatCell* cell = dequeueCell(model);
    cell->showModel(model, bubbleSize(model));
    connect(cell, &ChatCell::resendTapped, this, &TableviewDelegateQmr::resendTapped, Qt::UniqueConnection);
    return cell;
}

ChatCell* TableviewDelegateQmr::dequeueCell(const ModelOfMsgCellBasic& model)
{
    const QString side = model.isSend ? "mine" : "butler";
    switch (contentOf(model)) {
    case Content::Voice:
        return m_table->dequeue<Cell1ChatTableViewCell>(side, model.isSend);
    case Content::Picture:
    case Content::Location:
        return m_table->dequeue<PictureChatCell>(side, model.isSend);
    case Content::Order:
        return m_table->dequeue<OrderChatCell>(side, model.isSend);
    default:
        return m_table->dequeue<TextChatCell>(side, model.isSend);
    }
}

ChatCell* TableviewDelegateQmr::cellAt(IndexPath indexPath) const
{
    return static_cast<ChatCell*>(m_table->cellForRow(indexPath));
}

void TableviewDelegateQmr::didSelectRow(IndexPath indexPath)
{
    ChatCell& cell = *cellAt(indexPath);
    const ChatCell::Part part = cell.pressedPart();
    if (part == ChatCell::Part::Bubble)
        openBubble(cell);
    else if (part == ChatCell::Part::Avatar && cell.model()->isSend)
        emit memberAvatarTapped();
}

void TableviewDelegateQmr::openBubble(ChatCell& cell)
{
    const ModelOfMsgCellBasic& model = *cell.model();
    switch (contentOf(model)) {
    case Content::Voice:
        return static_cast<Cell1ChatTableViewCell&>(cell).togglePlayback();
    case Content::Picture:
        return ImageBigger(static_cast<PictureChatCell&>(cell));
    case Content::Order:
        return emit orderTapped(static_cast<const ModelOfMsgCellOrder&>(model).orderId);
    case Content::Location:
        if (const std::optional<ChatMessage> message = MessageSender::shared().message(model.msgId)) {
            const auto* place = message->contentAs<LocationContent>();
            emit locationTapped({place->latitude, place->longitude});
        }
        return;
    case Content::Text:
        return;
    }
}

bool TableviewDelegateQmr::didLongPressRow(IndexPath indexPath)
{
    const ChatCell& cell = *cellAt(indexPath);
    if (cell.pressedPart() != ChatCell::Part::Bubble)
        return false;
    m_menu = BubbleMenu::show(commandsFor(*cell.model()), inWindow(cell, cell.bubbleFrame()),
                              inWindow(*m_table, m_table->rect()));
    return true;
}

void TableviewDelegateQmr::resendTapped()
{
    if (const ModelOfMsgCellBasic* model = static_cast<ChatCell*>(sender())->model())
        MessageSender::shared().resend(model->msgId);
}

void TableviewDelegateQmr::ImageBigger(const PictureChatCell& cell)
{
    const std::optional<ChatMessage> message = MessageSender::shared().message(cell.model()->msgId);
    if (!message || cell.picture().isNull())
        return;
    NotificationCenter::post(NotificationBiggerImg);
    ImageViewer* viewer = ImageViewer::show(cell.picture(), inWindow(cell, cell.pictureFrame()));
    const Callback<const QImage&> improve{viewer, &ImageViewer::improve};
    ChatPictures::load(MessageMedia::urlOrPath(*message), improve);
    // The file of a received picture is the image host's small version.
    if (!message->isOutgoing())
        ChatPictures::load(imageHostURL() + MessageMedia::key(*message), improve);
}

void TableviewDelegateQmr::scrollViewWillBeginDragging()
{
    NotificationCenter::post(NotificationHideMoreAction);
}
