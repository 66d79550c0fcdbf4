#include "messaging/transcript/ModelOfMsgCellOrder.h"

ModelOfMsgCellOrder& ModelOfMsgCellOrder::initModelOfMsgCellOrder(const ModelOfMsgCellBasic& base,
                                                                  const QString& text, const MMsgOrder& order)
{
    txt = text;
    type = order.type;
    show = order.show;
    orderType = order.orderType;
    name = order.name;
    num = order.num;
    goodsName = order.goodsName;
    status = order.status;
    price = order.price;
    created = order.created;
    orderId = order.id;
    useStartTime = order.useStartTime;
    useEndTime = order.useEndTime;
    initBasicCellByAModelOfMsgCellBasic(base);
    return *this;
}
