#include "orders/order/MOrder.h"

#include "foundation/api/ZQConfig.h"

HttpTask* MOrder::getOrderDetail(qint64 id, const ApiSuccess& success, const ApiFailure& failure)
{
    return post(apiPathOrderDetail, {{"id", QString::number(id)}}, success, failure);
}

HttpTask* MOrder::getOrderCashBack(qint64 id, const ApiSuccess& success, const ApiFailure& failure)
{
    return post(apiPathOrderCashback, {{"id", QString::number(id)}}, success, failure);
}
