#pragma once

#include "foundation/api/TopModel.h"

class ZQServiceBridge : public TopModel {
public:
    /// Binds the WeChat account whose authorisation "code" is among the parameters.
    static void bandingWeChat(const ApiParameters& parameters, const ApiSuccess& success,
                              const ApiFailure& failure);
};
