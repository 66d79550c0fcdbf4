#pragma once

#include <QByteArray>

/// What the sandbox has in place of a voice.
namespace Tune {

inline constexpr int seconds = 4;

QByteArray wav();

} // namespace Tune
