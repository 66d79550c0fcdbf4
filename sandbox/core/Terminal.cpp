#include "core/Terminal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/eventfd.h>
#include <sys/prctl.h>

namespace {

int stopEvent = -1;

void raiseStopEvent(int)
{
    eventfd_write(stopEvent, 1);
}

} // namespace

void Terminal::print(const QString& line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

void Terminal::fail(const QString& line)
{
    std::fprintf(stderr, "silkorbit-sandbox: %s\n", line.toUtf8().constData());
    std::_Exit(1);
}

void Terminal::quitWhenAsked()
{
    stopEvent = eventfd(0, EFD_CLOEXEC);
    const auto* notifier =
        new QSocketNotifier(stopEvent, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(); });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, raiseStopEvent);
    std::signal(SIGPIPE, SIG_IGN);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}
