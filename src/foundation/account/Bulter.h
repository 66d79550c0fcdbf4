#pragma once

#include "foundation/account/TargetType.h"

#include <QJsonObject>
#include <QObject>

/// One butler.
struct Bulter {
    Q_GADGET
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString targetId MEMBER targetId)
    Q_PROPERTY(qint64 type MEMBER type)

public:
    QString nickname;
    QString avatar;
    QString targetId; ///< The butler's id at the messaging service.
    qint64 type = 0;  ///< A `TargetType`'s number; 0 until it is known.

    Bulter& initBulter(const QString& aTargetId, const QString& aAvatar, const QString& aNickname,
                       qint64 aType);
    /// Takes the fields that the dictionary names. A number under "staffType" is the kind, and wins over
    /// "type".
    void setValuesForKeys(const QJsonObject& dictionary);

    bool is(TargetType kind) const { return type == static_cast<qint64>(kind); }
    bool operator==(const Bulter&) const = default;
};
