#pragma once

#include "foundation/api/TopModel.h"

/// The calls that concern the application rather than one of its screens.
class MCommandRequest : public TopModel {
public:
    static HttpTask* getSystemTime(const ApiSuccess& success, const ApiFailure& failure);
    static HttpTask* getSystemUpToken(const ApiSuccess& success, const ApiFailure& failure);
    /// Reports the first run. The reply replaces the `MUi` settings before `success` is called.
    static HttpTask* applicationStart(const ApiSuccess& success, const ApiFailure& failure);
    /// Has a text-message code sent to the card's holder.
    static HttpTask* getCode(const QString& cardNum, const QString& psw, const ApiSuccess& success,
                             const ApiFailure& failure);
    static HttpTask* getSystemVersion(const ApiSuccess& success, const ApiFailure& failure);
};
