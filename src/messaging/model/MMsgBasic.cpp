#include "messaging/model/MMsgBasic.h"

void MMsgBasic::initCommon(const MMsgBasic& common)
{
    statusOfSend = common.statusOfSend;
    if (!common.imgHeadUrlOrFilePath.isEmpty())
        imgHeadUrlOrFilePath = common.imgHeadUrlOrFilePath;
    isSend = common.isSend;
    msgId = common.msgId;
}
