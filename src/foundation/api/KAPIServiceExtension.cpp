#include "foundation/api/KAPIServiceExtension.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"

#include <QCoreApplication>

void KAPIServiceExtension::markArticle(const ApiParameters& parameters, const ApiSuccess& success,
                                       const ApiFailure& failure)
{
    post("/order/list", parameters, success, failure);
}

void KAPIServiceExtension::updateUserInfoFor(const ApiParameters& parameters, const ApiSuccess& success,
                                             const ApiFailure& failure)
{
    post("/user/change", parameters, success, failure);
}

void KAPIServiceExtension::userInfo(const ApiParameters& parameters, const ApiSuccess& success,
                                    const ApiFailure& failure)
{
    // The record may name an avatar that was changed on another phone, or by a change whose reply was lost.
    const auto answered = [asker = UserModel::shareManager(), success](const QJsonObject& reply) {
        UserModel::takeAvatarOf(asker, reply["data"]);
        success(reply);
    };
    post("/user/info", parameters, {qApp, answered}, failure);
}

void KAPIServiceExtension::changePassword(const ApiParameters& parameters, const ApiSuccess& success,
                                          const ApiFailure& failure)
{
    post("/user/change/ps", parameters, success, failure);
}

void KAPIServiceExtension::notificationOfCardList(const ApiParameters& parameters, const ApiSuccess& success,
                                                  const ApiFailure& failure)
{
    post("/user/receive/msg", parameters, success, failure);
}

void KAPIServiceExtension::addFeedBack(const ApiParameters& parameters, const ApiSuccess& success,
                                       const ApiFailure& failure)
{
    post("/feedback/add", parameters, success, failure);
}

void KAPIServiceExtension::ObtainListOfUsers(const ApiParameters& parameters, const ApiSuccess& success,
                                             const ApiFailure& failure)
{
    post("/feedback/list", parameters, success, failure);
}

void KAPIServiceExtension::accessToDetails(const ApiParameters& parameters, const ApiSuccess& success,
                                           const ApiFailure& failure)
{
    post("/feedback/detail", parameters, success, failure);
}

void KAPIServiceExtension::replyToFeedback(const ApiParameters& parameters, const ApiSuccess& success,
                                           const ApiFailure& failure)
{
    post("/feedback/reply", parameters, success, failure);
}

void KAPIServiceExtension::walletSeq(const ApiParameters& parameters, const ApiSuccess& success,
                                     const ApiFailure& failure)
{
    post("/wallet/seq", parameters, success, failure);
}

void KAPIServiceExtension::walletDetail(const ApiParameters& parameters, const ApiSuccess& success,
                                        const ApiFailure& failure)
{
    post("/wallet/detail", parameters, success, failure);
}

void KAPIServiceExtension::walletBalance(const ApiParameters& parameters, const ApiSuccess& success,
                                         const ApiFailure& failure)
{
    post("/wallet/balance", parameters, success, failure);
}

void KAPIServiceExtension::walletTransfer(const ApiParameters& parameters, const ApiSuccess& success,
                                          const ApiFailure& failure)
{
    post(apiPathWalletTransfer, parameters, success, failure);
}
