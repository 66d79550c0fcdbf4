#pragma once

#include <QJsonValue>
#include <QObject>

#include <optional>

/// An order as the list knows it.
struct OrderListModel {
    Q_GADGET
    Q_PROPERTY(QString typeName MEMBER typeName)
    Q_PROPERTY(std::optional<qint64> status MEMBER status)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(std::optional<double> price MEMBER price)
    Q_PROPERTY(QString endTime MEMBER endTime)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(QJsonValue list MEMBER list)
    Q_PROPERTY(QString useStartTime MEMBER useStartTime)
    Q_PROPERTY(QString useEndTime MEMBER useEndTime)
    Q_PROPERTY(QString created MEMBER created)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(bool cashback MEMBER cashback)

public:
    QString typeName;
    std::optional<qint64> status; ///< A `StatusOfPay`.
    QString goodsName;
    std::optional<double> price;
    QString endTime;
    QString comment;
    QJsonValue list;
    QString useStartTime;
    QString useEndTime;
    QString created;
    QString id;
    bool cashback = false;
};
