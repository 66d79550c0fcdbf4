#pragma once

#include "platform/core/Clock.h"

#include <memory>

/// For a request's success callback to hold. Some replies reach neither callback, but every request drops
/// them when it is over, and then `over` is posted.
inline std::shared_ptr<void> atRequestEnd(const Callback<>& over)
{
    const auto post = [over](void*) {
        if (over)
            Clock::post(over);
    };
    return {nullptr, post};
}
