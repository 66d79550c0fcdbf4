#pragma once

#include "messaging/model/MMsgOrder.h"
#include "messaging/transcript/ModelOfMsgCellBasic.h"

class ModelOfMsgCellOrder : public ModelOfMsgCellBasic {
public:
    QString txt;
    qint64 type = 1;
    bool show = false;
    QString orderType;
    QString name;
    QString num;
    QString goodsName;
    qint64 status = 0;
    double price = 0;
    double created = 0;
    qint64 orderId = 0;
    QString useStartTime;
    QString useEndTime;

    ModelOfMsgCellOrder& initModelOfMsgCellOrder(const ModelOfMsgCellBasic& base, const QString& text,
                                                 const MMsgOrder& order);
};
