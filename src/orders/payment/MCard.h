#pragma once

#include "foundation/api/TopModel.h"

/// The buyer of a membership card, and the request for that purchase's charge.
class MCard : public TopModel {
public:
    /// Sends the purchase page's own fields, without the session. No task, and no callback, unless the text
    /// is a JSON object.
    static HttpTask* getCharge(const QString& json, const QString& channel, const ApiSuccess& success,
                               const ApiFailure& failure);

    QString name;
    QString phone;
    QString address;
    QString eid;
    QString inviterCardNum;
    QString province;
    QString city;
    QString county;
    QString cardNum;
    QString pinyin;
    QString channel;
};
