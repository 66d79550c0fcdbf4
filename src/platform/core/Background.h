#pragma once

#include "platform/core/Callback.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <memory>
#include <type_traits>

/// Runs `work` on another thread and hands its result to `done` on the main thread.
/// The work must own what it reads: capture values, never a screen or a shared model.
template <typename Work>
void runInBackground(Work work, const Callback<const std::invoke_result_t<Work>&>& done)
{
    // Held apart from the work, so that what the callback captured is released on the main thread.
    auto pending = std::make_shared<std::remove_cvref_t<decltype(done)>>(done);
    QThreadPool::globalInstance()->start([work = std::move(work), pending]() mutable {
        auto deliver = [pending, result = work()] { std::exchange(*pending, {})(result); };
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(deliver), Qt::QueuedConnection);
    });
}
