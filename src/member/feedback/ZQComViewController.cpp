#include "member/feedback/ZQComViewController.h"

#include "foundation/util/Json.h"
#include "foundation/widgets/ZQ_Sheet.h"
#include "member/feedback/ZQComViewCell.h"
#include "member/feedback/ZQFeedbackViewController.h"
#include "member/feedback/ZQRevertViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/Theme.h"

#include <QJsonArray>

#include <algorithm>

namespace {

constexpr QSize plusButtonSize(30, 30);

} // namespace

ZQComViewController::ZQComViewController()
    : PagedListViewController(KAPIServiceExtension::ObtainListOfUsers, "暂无投诉记录", "nilTouSu")
{
    setTitle("投诉建议");
    allowsSwipeBack = false;
    pager().endsWithoutFirstPage = true;
}

void ZQComViewController::viewDidLoad()
{
    PagedListViewController::viewDidLoad();
    setBackgroundColor(Theme::background);
    navigationController()->setTitleColor(Qt::white);
    tableView()->setSeparator(Theme::hairline);

    auto* plus = new Button;
    plus->setObjectName("addButton");
    plus->setImageName("navPlus");
    plus->resize(plusButtonSize);
    connect(plus, &Button::clicked, this, &ZQComViewController::submitBarButtonItemAction);
    setRightBarItem(plus);
}

void ZQComViewController::viewWillAppear()
{
    dataToUpdate();
}

void ZQComViewController::viewDidAppear()
{
    insertHandedBack();
}

void ZQComViewController::removeAllRecords()
{
    m_sectionArray.clear();
}

void ZQComViewController::appendRecords(const QJsonArray& list)
{
    for (const QJsonValue element : list) {
        if (!element.isObject())
            continue;
        const CommandTopic topic{ZQComModel::fromJson(element), Json::boolean(element["reply"])};
        // A first page that was asked for on the way back from the writing page has the new complaint.
        if (m_sectionArray.isEmpty())
            m_contentNeedAddTopic.removeOne(topic.content);
        m_sectionArray += topic;
    }
    resetIsTopicRowAndCellHeight();
}

void ZQComViewController::resetIsTopicRowAndCellHeight()
{
    m_rows.clear();
    for (qsizetype topic = 0; topic < m_sectionArray.size(); ++topic) {
        m_rows += Row{topic};
        for (qsizetype reply = 0; reply < m_sectionArray[topic].commands.size(); ++reply)
            m_rows += Row{topic, reply};
    }
}

CommandTopic ZQComViewController::getCommandTopicByIndexRow(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_sectionArray[m_rows[row].topic] : CommandTopic();
}

const ZQComModel& ZQComViewController::recordAt(const Row& row) const
{
    const CommandTopic& topic = m_sectionArray[row.topic];
    return row.reply ? topic.commands[*row.reply] : topic;
}

std::optional<qsizetype> ZQComViewController::indexOfTopic(qint64 id) const
{
    const auto found = std::ranges::find(m_sectionArray, id, &CommandTopic::ID);
    if (id == 0 || found == m_sectionArray.end())
        return std::nullopt;
    return found - m_sectionArray.begin();
}

IndexPath ZQComViewController::rowAfter(qsizetype topic) const
{
    return {.row =
                static_cast<int>(std::ranges::upper_bound(m_rows, topic, {}, &Row::topic) - m_rows.begin())};
}

int ZQComViewController::numberOfRows(int) const
{
    return static_cast<int>(m_rows.size());
}

int ZQComViewController::heightForRow(IndexPath indexPath) const
{
    return ZQComViewCell::cellHeightWithTxt(recordAt(m_rows[indexPath.row]).content);
}

TableViewCell* ZQComViewController::cellForRow(TableView& table, IndexPath indexPath)
{
    const Row row = m_rows[indexPath.row];
    auto* cell = table.dequeue<ZQComViewCell>();
    if (row.reply)
        cell->showReply(recordAt(row));
    else
        cell->showTopic(m_sectionArray[row.topic]);
    return cell;
}

void ZQComViewController::didSelectRow(IndexPath indexPath)
{
    if (m_rows[indexPath.row].reply)
        offerReplyActions(indexPath.row);
    else if (getCommandTopicByIndexRow(indexPath.row).reply)
        toggleTopic(indexPath);
}

void ZQComViewController::toggleTopic(IndexPath indexPath)
{
    CommandTopic& topic = m_sectionArray[m_rows[indexPath.row].topic];
    topic.isSpread = !topic.isSpread;
    if (auto* cell = qobject_cast<ZQComViewCell*>(tableView()->cellForRow(indexPath)))
        cell->turnArrow(topic.isSpread);
    if (topic.isSpread)
        return dataRevertToUpdate(topic.ID);

    const auto count = static_cast<int>(std::exchange(topic.commands, {}).size());
    resetIsTopicRowAndCellHeight();
    if (count > 0)
        tableView()->deleteRows({.row = indexPath.row + 1}, count, RowAnimation::Top);
}

void ZQComViewController::dataRevertToUpdate(qint64 topicId)
{
    const auto answered = [this, topicId](const QJsonObject& reply) { showThread(topicId, reply["data"]); };
    KAPIServiceExtension::accessToDetails({{"id", QString::number(topicId)}}, {this, answered}, {});
}

void ZQComViewController::showThread(qint64 topicId, const QJsonValue& data)
{
    // Meanwhile the topic may have been closed, reloaded, or opened again and answered.
    const auto topic = indexOfTopic(topicId);
    if (!topic || !m_sectionArray[*topic].isSpread || !m_sectionArray[*topic].commands.isEmpty())
        return;
    QList<ZQComModel> replies;
    for (const QJsonValue element : data.toArray()) {
        if (element.isObject())
            replies += ZQComModel::fromJson(element);
    }
    if (replies.isEmpty())
        StatusOverlay::showInfo("暂无回复");
    else
        appendReplies(*topic, replies);
}

void ZQComViewController::appendReplies(qsizetype topic, const QList<ZQComModel>& replies)
{
    const IndexPath first = rowAfter(topic);
    m_sectionArray[topic].commands += replies;
    resetIsTopicRowAndCellHeight();
    tableView()->insertRows(first, static_cast<int>(replies.size()), RowAnimation::Bottom);
}

void ZQComViewController::offerReplyActions(int row)
{
    auto* sheet = new ZQ_Sheet({"复制", "回复"});
    // "复制" takes the complaint's own text, whichever of its replies was tapped.
    const CommandTopic topic = getCommandTopicByIndexRow(row);
    const auto chosen = [this, sheet, text = topic.content, topicId = topic.ID](int index) {
        if (index == 0) {
            Pasteboard::setText(text);
            StatusOverlay::showInfo("已复制到剪切板");
        } else {
            writeReply(topicId);
        }
        sheet->hiddenSheet();
    };
    sheet->Click = {this, chosen};
    sheet->showInWindow();
}

void ZQComViewController::submitBarButtonItemAction()
{
    auto* page = new ZQFeedbackViewController;
    page->sendValue = {this, [this](const QString& text) {
                           m_contentNeedAddTopic += text;
                           insertHandedBack();
                       }};
    push(page);
}

void ZQComViewController::writeReply(qint64 topicId)
{
    auto* page = new ZQRevertViewController;
    page->value = topicId;
    page->sendValue = {this, [this, topicId](const QString& text) {
                           m_contentNeedAddCommand.emplaceBack(text, topicId);
                           insertHandedBack();
                       }};
    push(page);
}

void ZQComViewController::insertHandedBack()
{
    if (appearance() != Appearance::Appeared)
        return;
    for (const QString& content : std::exchange(m_contentNeedAddTopic, {}))
        insertATopic(content);
    for (const auto& [content, topicId] : std::exchange(m_contentNeedAddCommand, {}))
        insertACommand(content, topicId);
}

void ZQComViewController::insertATopic(const QString& content)
{
    m_sectionArray.prepend({ZQComModel::written(content)});
    resetIsTopicRowAndCellHeight();
    tableView()->insertRows({}, 1, RowAnimation::Bottom);
    tableView()->scrollToRow({}, TableView::Position::Nearest, true);
    nilNoDataBackView();
}

void ZQComViewController::insertACommand(const QString& content, qint64 topicId)
{
    StatusOverlay::showInfo("回复成功");
    // A thread that is no longer on show gets the reply from the server when it is opened.
    if (const auto topic = indexOfTopic(topicId); topic && !m_sectionArray[*topic].commands.isEmpty())
        appendReplies(*topic, {ZQComModel::written(content)});
}
