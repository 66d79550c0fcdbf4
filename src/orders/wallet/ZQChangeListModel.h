#pragma once

#include <QObject>

#include <optional>

/// A movement of the wallet as the list knows it.
struct ZQChangeListModel {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER ID)
    Q_PROPERTY(qint64 payType MEMBER payType)
    Q_PROPERTY(std::optional<qint64> status MEMBER status)
    Q_PROPERTY(QString timeStart MEMBER timeStart)
    Q_PROPERTY(std::optional<double> totalFee MEMBER totalFee)
    Q_PROPERTY(QString tranNum MEMBER tranNum)
    Q_PROPERTY(std::optional<qint64> type MEMBER type)

public:
    bool operator==(const ZQChangeListModel&) const = default;

    qint64 ID = 0;
    qint64 payType = 0;
    std::optional<qint64> status;
    QString timeStart;
    std::optional<double> totalFee; ///< Signed, in yuan.
    QString tranNum;
    std::optional<qint64> type;
};
