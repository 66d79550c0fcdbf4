#pragma once

#include <QString>

/// The sandbox as a process: what it prints and how it ends.
namespace Terminal {

/// Writes a line to standard output at once.
void print(const QString& line);
/// Writes a line to standard error and ends the process with status 1.
[[noreturn]] void fail(const QString& line);

/// Leaves the event loop on SIGTERM, SIGINT and SIGHUP, and when the parent process dies.
void quitWhenAsked();

} // namespace Terminal
