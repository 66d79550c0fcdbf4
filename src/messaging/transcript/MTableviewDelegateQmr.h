#pragma once

#include "messaging/model/MMsgImg.h"
#include "messaging/model/MMsgLocation.h"
#include "messaging/model/MMsgOrder.h"
#include "messaging/model/MMsgTxt.h"
#include "messaging/model/MMsgVoice.h"
#include "messaging/transcript/ModelOfMsgCellBasic.h"

#include <deque>
#include <memory>

/// The rows of one transcript, oldest first. A row's kind, time label and size are worked out once.
class MTableviewDelegateQmr {
public:
    using Row = std::unique_ptr<ModelOfMsgCellBasic>;

    // The builders leave the list alone. `time` is in seconds since 1970, and 0 stands for now.
    static Row getModelOfMsgCellTxt(const MMsgTxt& message, double time);
    static Row getModelOfMsgCellVoice(const MMsgVoice& message, double time);
    static Row getModelOfMsgCellImg(const MMsgImg& message, double time);
    static Row getModelOfMsgCellLocation(const MMsgLocation& message, double time);
    static Row getModelOfMsgCellOrder(const MMsgOrder& message, double time);
    /// The label above a message of that time; empty when it is close to the last label made.
    static QString getTimeCreate(double time);

    int nbOfMsg() const { return int(m_rows.size()); }
    ModelOfMsgCellBasic& chatHistory(int row) const { return *m_rows[row]; }
    TypeOfMsg typeOfMsgs(int row) const { return m_rows[row]->typeMsg; }
    bool timeVisiable(int row) const { return !m_rows[row]->timeCreate.isEmpty(); }
    /// Where the message stands now: rows move when history comes in or one is deleted.
    std::optional<int> rowOf(qint64 msgId) const;

    void appendMsg(Row row);
    void insertMsgAtFirst(Row row);
    /// Removes exactly the rows named, in whatever order they come.
    void deleteMsg(QList<int> rows);
    void reset();

    /// Records the outcome of a send; `urlOrPath` is where the row's clip or picture now lies.
    void changeStatusOfSend(const QString& urlOrPath, qint64 msgId, int row, StatusOfSend status);

private:
    bool contains(int row) const { return row >= 0 && row < nbOfMsg(); }

    std::deque<Row> m_rows;
};
