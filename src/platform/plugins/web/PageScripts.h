#pragma once

#include "platform/web/WebEngine.h"

#include <QWebEngineScript>

/// The scripts that run in a document before its own.
namespace PageScripts {

/// A script object calls `prompt(callPrefix + function, argument)`, the one request that waits for its
/// answer.
inline constexpr QLatin1String callPrefix("silkorbit-call:");

QWebEngineScript scriptObject(const ScriptObject& object);
/// Makes a mouse drag scroll, and glide on, as a finger does.
QWebEngineScript dragScrolling();

} // namespace PageScripts
