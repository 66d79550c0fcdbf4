#include "whole/ConsoleRecording.h"

#include "platform/core/Console.h"
#include "platform/core/Files.h"
#include "support/Ui.h"

#include <cstdio>

#include <unistd.h>

ConsoleRecording::ConsoleRecording()
{
    std::fflush(nullptr);
    qputenv("CONSOLE_COPY", m_copy.open() ? QFile::encodeName(m_copy.fileName()) : QByteArray());
    // Never closed: the web engine's processes hold the pipe too, and the copier ends with the last of them.
    FILE* const copier = popen("exec tee \"$CONSOLE_COPY\"", "w");
    if (!copier || dup2(fileno(copier), STDOUT_FILENO) < 0 || dup2(fileno(copier), STDERR_FILENO) < 0)
        throw std::runtime_error("The console cannot be recorded");
}

QByteArray ConsoleRecording::text()
{
    const QByteArray mark = "End of console recording " + QByteArray::number(++m_marks);
    Console::line(mark);
    const auto copied = [this] { return Files::read(m_copy.fileName()).value_or(QByteArray()); };
    if (!Ui::waitUntil([&] { return copied().contains(mark); }))
        throw std::runtime_error("The console was not recorded");
    return copied();
}
