#pragma once

#include "messaging/transcript/ModelOfMsgCellBasic.h"

#include <QImage>

/// What the rows of pictures and of locations share.
class ModelOfMsgCellPictured : public ModelOfMsgCellBasic {
    Q_OBJECT

public:
    QString imgUrlOrPath; ///< The full picture.
    QImage img;           ///< What is shown until that is loaded.

    /// How much has been uploaded; 100 for a row that uploads nothing.
    qint64 percent() const { return m_percent; }
    void setPercent(qint64 percent)
    {
        m_percent = percent;
        emit percentWritten(percent);
    }

signals:
    /// Sent for every write, also for one that changes nothing.
    void percentWritten(qint64 percent);

private:
    qint64 m_percent = 100;
};
