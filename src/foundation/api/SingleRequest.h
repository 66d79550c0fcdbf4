#pragma once

#include "foundation/api/KAPIServiceExtension.h"

#include <memory>

/// The request behind a save or submit button: while one is out, a second tap sends nothing.
class SingleRequest {
public:
    /// A reply that comes after the member has signed out reaches neither callback.
    void send(KAPIServiceExtension::Call& call, const ApiParameters& parameters, const ApiSuccess& success,
              const ApiFailure& failure = {});

    bool isOut() const;

private:
    /// Held by the request's callbacks, so it also ends with a reply that reaches neither of them.
    std::weak_ptr<bool> m_awaited;
};
