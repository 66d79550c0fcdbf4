#pragma once

#include "foundation/widgets/PagedListViewController.h"
#include "member/feedback/CommandTopic.h"

/// The member's complaints and suggestions, each of which opens to show its replies.
class ZQComViewController : public PagedListViewController {
    Q_OBJECT

public:
    ZQComViewController();

    /// The topic that the row shows or answers; an empty one for a row that the table does not have.
    CommandTopic getCommandTopicByIndexRow(int row) const;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

private:
    /// What a table row shows: a topic, or one of its replies.
    struct Row {
        qsizetype topic = 0;
        std::optional<qsizetype> reply;
    };

    void removeAllRecords() override;
    void appendRecords(const QJsonArray& list) override;
    void resetIsTopicRowAndCellHeight();
    const ZQComModel& recordAt(const Row& row) const;
    std::optional<qsizetype> indexOfTopic(qint64 id) const;
    /// The table row right after the replies that the topic shows.
    IndexPath rowAfter(qsizetype topic) const;

    int numberOfRows(int section) const override;
    int heightForRow(IndexPath indexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;

    void toggleTopic(IndexPath indexPath);
    void dataRevertToUpdate(qint64 topicId);
    void showThread(qint64 topicId, const QJsonValue& data);
    void appendReplies(qsizetype topic, const QList<ZQComModel>& replies);
    void offerReplyActions(int row);

    void submitBarButtonItemAction();
    void writeReply(qint64 topicId);
    void insertHandedBack();
    void insertATopic(const QString& content);
    void insertACommand(const QString& content, qint64 topicId);

    QList<CommandTopic> m_sectionArray;
    QList<Row> m_rows;

    // What the writing pages have handed back, kept until this screen is on show again.
    QStringList m_contentNeedAddTopic;
    QList<std::pair<QString, qint64>> m_contentNeedAddCommand; ///< With the topic's id.
};
