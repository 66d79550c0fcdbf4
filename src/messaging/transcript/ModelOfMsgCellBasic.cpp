#include "messaging/transcript/ModelOfMsgCellBasic.h"

ModelOfMsgCellBasic& ModelOfMsgCellBasic::initModelOfMsgCellBasic(const QString& timeText,
                                                                  const MMsgBasic& message,
                                                                  const QSizeF& size, TypeOfMsg kind)
{
    timeCreate = timeText;
    setStatusOfSend(message.statusOfSend);
    isSend = message.isSend;
    if (!message.imgHeadUrlOrFilePath.isEmpty())
        imgHeadUrlOrFilePath = message.imgHeadUrlOrFilePath;
    sizeCell = size;
    typeMsg = kind;
    msgId = message.msgId;
    return *this;
}

void ModelOfMsgCellBasic::initBasicCellByAModelOfMsgCellBasic(const ModelOfMsgCellBasic& source)
{
    timeCreate = source.timeCreate;
    setStatusOfSend(source.statusOfSend());
    isSend = source.isSend;
    if (source.imgHeadUrlOrFilePath)
        imgHeadUrlOrFilePath = source.imgHeadUrlOrFilePath;
    sizeCell = source.sizeCell;
    typeMsg = source.typeMsg;
    msgId = source.msgId;
}

void ModelOfMsgCellBasic::setStatusOfSend(StatusOfSend status)
{
    m_statusOfSend = status;
    emit statusOfSendWritten(status);
}
