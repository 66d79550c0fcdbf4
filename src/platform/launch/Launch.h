#pragma once

#include "platform/ui/ApplicationDelegate.h"

#include <functional>
#include <memory>

using DelegateFactory = std::function<std::unique_ptr<ApplicationDelegate>()>;

/// The whole process: `[--config FILE] [--data-dir DIR] [--size WxH] [URL]`. Returns the exit status, which
/// is 2 after one line on what kept the application from starting.
int runApplication(int argc, char** argv, const QString& displayName, const DelegateFactory& makeDelegate);
