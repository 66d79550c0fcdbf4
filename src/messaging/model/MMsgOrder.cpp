#include "messaging/model/MMsgOrder.h"

MMsgOrder& MMsgOrder::initMMsgOrder(const QJsonObject& values, const MMsgBasic& common)
{
    type = values["type"].toInteger(type);
    show = values["show"].toBool(show);
    orderType = values["orderType"].toString(orderType);
    name = values["name"].toString(name);
    num = values["num"].toString(num);
    goodsName = values["goodsName"].toString(goodsName);
    status = values["status"].toInteger(status);
    price = values["price"].toDouble(price);
    created = values["created"].toDouble(created);
    id = values["id"].toInteger(id);
    useStartTime = values["useStartTime"].toString(useStartTime);
    useEndTime = values["useEndTime"].toString(useEndTime);

    imgHeadUrlOrFilePath = values["imgHeadUrlOrFilePath"].toString(imgHeadUrlOrFilePath);
    if (values["nameBulter"].isString())
        nameBulter = values["nameBulter"].toString();
    initCommon(common);
    return *this;
}
