#pragma once

#include <QObject>

#include <optional>

/// A movement of the wallet as the server's detail gives it.
struct ZQChangeDetailModel {
    Q_GADGET
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(qint64 id MEMBER ID)
    Q_PROPERTY(qint64 payType MEMBER payType)
    Q_PROPERTY(qint64 source MEMBER source)
    Q_PROPERTY(std::optional<qint64> status MEMBER status)
    Q_PROPERTY(QString timeStart MEMBER timeStart)
    Q_PROPERTY(std::optional<double> totalFee MEMBER totalFee)
    Q_PROPERTY(QString tranNum MEMBER tranNum)
    Q_PROPERTY(std::optional<qint64> type MEMBER type)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(QString orderNum MEMBER orderNum)

public:
    static constexpr qint64 fromWeChat = 1; ///< A `source`.

    bool operator==(const ZQChangeDetailModel&) const = default;

    QString body;
    qint64 ID = 0;
    qint64 payType = 0;
    qint64 source = 0;
    std::optional<qint64> status;
    QString timeStart;
    std::optional<double> totalFee;
    QString tranNum;
    std::optional<qint64> type;
    QString goodsName; ///< Of a purchase.
    QString orderNum;
};
