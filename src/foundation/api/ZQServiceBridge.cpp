#include "foundation/api/ZQServiceBridge.h"

void ZQServiceBridge::bandingWeChat(const ApiParameters& parameters, const ApiSuccess& success,
                                    const ApiFailure& failure)
{
    post("/user/weixin/oauth", parameters, success, failure);
}
