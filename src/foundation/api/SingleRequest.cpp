#include "foundation/api/SingleRequest.h"

#include "foundation/account/UserModel.h"

#include <QCoreApplication>

void SingleRequest::send(KAPIServiceExtension::Call& call, const ApiParameters& parameters,
                         const ApiSuccess& success, const ApiFailure& failure)
{
    if (isOut())
        return;
    const auto awaited = std::make_shared<bool>(true);
    m_awaited = awaited;
    const auto passTo = [awaited, memberId = UserModel::shareManager().id](const auto& callback) {
        return [=](const auto&... reply) {
            *awaited = false;
            if (UserModel::shareManager().id == memberId)
                callback(reply...);
        };
    };
    call(parameters, {qApp, passTo(success)}, {qApp, passTo(failure)});
}

bool SingleRequest::isOut() const
{
    const auto awaited = m_awaited.lock();
    return awaited && *awaited;
}
