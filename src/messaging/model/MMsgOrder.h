#pragma once

#include "messaging/model/MMsgBasic.h"

#include <QJsonObject>

/// An order card, which a butler puts into the chat.
struct MMsgOrder : MMsgBasic {
    qint64 type = 1;
    bool show = false;
    QString orderType;
    QString name;
    QString num;
    QString goodsName;
    qint64 status = 0;
    double price = 0;
    double created = 0;
    qint64 id = 0;
    QString useStartTime;
    QString useEndTime;

    /// Sets each field from the key of its name. Other keys, and values of another type, are ignored.
    MMsgOrder& initMMsgOrder(const QJsonObject& values, const MMsgBasic& common);
};
