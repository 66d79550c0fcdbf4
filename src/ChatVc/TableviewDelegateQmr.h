#pragma once

#include "messaging/transcript/MTableviewDelegateQmr.h"
#include "platform/list/TableViewDelegate.h"

#include <QGeoCoordinate>
#include <QPointer>
#include <QSet>

class ChatCell;
class PictureChatCell;

/// The transcript: its rows, their cells, and what a tap or a long press on one does.
class TableviewDelegateQmr : public QObject, public TableViewDelegate {
    Q_OBJECT

public:
    using Row = MTableviewDelegateQmr::Row;

    /// The table owns its delegate.
    explicit TableviewDelegateQmr(TableView* table);

    const MTableviewDelegateQmr& list() const { return m_list; }
    bool contains(qint64 msgId) const { return m_ids.contains(msgId); }

    /// Scrolls to the new row, unless it is the butler's and the member is reading further up
    /// or has a bubble's menu open.
    void append(Row row);
    /// Puts rows, newest first, above the others. What the member is reading does not move.
    void insertOlder(std::vector<Row> rows);
    void reset();

    // These look the message's row up when they are called, and do nothing if it has none.
    void remove(qint64 msgId);
    void changeStatus(qint64 msgId, StatusOfSend status, const QString& urlOrPath);
    void changePercent(qint64 msgId, int percent);

    int numberOfRows(int) const override { return m_list.nbOfMsg(); }
    int heightForRow(IndexPath indexPath) const override;
    TableViewCell* cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(IndexPath indexPath) override;
    bool didLongPressRow(IndexPath indexPath) override;

signals:
    void rowCountChanged();
    /// A row was appended out of sight.
    void appendedUnseen();
    void orderTapped(qint64 orderId);
    void locationTapped(const QGeoCoordinate& place);
    void memberAvatarTapped();

private:
    ChatCell* dequeueCell(const ModelOfMsgCellBasic& model);
    ChatCell* cellAt(IndexPath indexPath) const;
    void openBubble(ChatCell& cell);
    void resendTapped();
    void ImageBigger(const PictureChatCell& cell);
    static void scrollViewWillBeginDragging();

    TableView* m_table;
    MTableviewDelegateQmr m_list;
    QSet<qint64> m_ids;
    QPointer<QWidget> m_menu;
};
