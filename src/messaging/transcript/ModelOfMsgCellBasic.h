#pragma once

#include "messaging/model/MMsgBasic.h"
#include "messaging/model/TypeOfMsg.h"

#include <QObject>
#include <QSizeF>

/// What one row of the transcript shows, whatever its content.
class ModelOfMsgCellBasic : public QObject {
    Q_OBJECT

public:
    QString timeCreate; ///< The line above the row; empty when it shows none.
    QSizeF sizeCell{0, 0};
    std::optional<QString> imgHeadUrlOrFilePath;
    bool isSend = true;
    TypeOfMsg typeMsg = TypeOfMsg::TxtMine;
    qint64 msgId = MMsgBasic::noId;

    ModelOfMsgCellBasic& initModelOfMsgCellBasic(const QString& timeText, const MMsgBasic& message,
                                                 const QSizeF& size, TypeOfMsg kind);
    void initBasicCellByAModelOfMsgCellBasic(const ModelOfMsgCellBasic& source);

    StatusOfSend statusOfSend() const { return m_statusOfSend; }
    void setStatusOfSend(StatusOfSend status);

signals:
    /// Sent for every write, also for one that changes nothing.
    void statusOfSendWritten(StatusOfSend status);

private:
    StatusOfSend m_statusOfSend = StatusOfSend::success;
};
