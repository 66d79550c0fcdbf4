#pragma once

#include <QString>

/// Diagnostics for developers. No token, password, code or identity number belongs here.
namespace Console {

/// Writes the text and a line break to standard output, with no prefix.
void line(const QString& text);

} // namespace Console
