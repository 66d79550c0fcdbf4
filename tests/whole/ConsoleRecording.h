#pragma once

#include <QTemporaryFile>

/// Keeps a copy of all that this process and its later children write to standard output and standard error.
/// The output still reaches the console, so that a crash or a failure can be read.
class ConsoleRecording {
public:
    ConsoleRecording();

    /// All that has been written so far.
    QByteArray text();

private:
    QTemporaryFile m_copy;
    int m_marks = 0;
};
