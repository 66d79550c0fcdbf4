#pragma once

#include <QString>

/// One of the member's frequent addresses.
struct MAddress {
    QString zipCode;
    QString address;
    qint32 city = 0;
    QString cardImgUp;
    QString created;
    qint32 county = 0;
    qint64 type = 0;
    QString cardNo;
    qint64 uid = 0;
    bool isDefault = false;
    QString cardImgDown;
    qint32 province = 0;
    QString phone;
    QString name;
    QString recipient;
    qint64 id = 0;
};
