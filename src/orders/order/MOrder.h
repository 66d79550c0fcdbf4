#pragma once

#include "foundation/api/TopModel.h"

#include <optional>

/// A service order as its detail knows it. A number that the server sent as something else is unknown.
class MOrder : public TopModel {
    Q_GADGET
    Q_PROPERTY(QString num MEMBER num)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString typeName MEMBER typeName)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(std::optional<double> price MEMBER price)
    Q_PROPERTY(std::optional<qint64> status MEMBER status)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString created MEMBER created)
    Q_PROPERTY(qint64 payType MEMBER payType)
    Q_PROPERTY(qint64 code MEMBER code)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(bool cashback MEMBER cashback)
    Q_PROPERTY(std::optional<double> cashbackPrice MEMBER cashbackPrice)
    Q_PROPERTY(std::optional<qint64> cashbackStatus MEMBER cashbackStatus)

public:
    enum CashBackStatus { Processing = 0, Claimable = 1, Claimed = 2 };
    static constexpr qint64 paidOnDelivery = -1; ///< A `payType`.

    static HttpTask* getOrderDetail(qint64 id, const ApiSuccess& success, const ApiFailure& failure);
    static HttpTask* getOrderCashBack(qint64 id, const ApiSuccess& success, const ApiFailure& failure);

    QString num;  ///< The number that the member sees.
    QString type; ///< Names the service's picture on the image host.
    QString typeName;
    QString goodsName;
    std::optional<double> price = 0;
    std::optional<qint64> status = 0; ///< A `StatusOfPay`.
    QString phone;
    QString created;
    qint64 payType = 0;
    qint64 code = 0;
    qint64 id = -1;
    bool cashback = false;
    std::optional<double> cashbackPrice = 0;
    std::optional<qint64> cashbackStatus = Processing;
};

/// Posted with an `MOrder` whenever the application learns an order's state.
inline constexpr auto NotificationOrderStatus = "NotificationOrderStatus";
