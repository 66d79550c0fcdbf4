#include "Features.h"
#include "core/Sandbox.h"
#include "core/Terminal.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>

#include <sys/stat.h>

namespace {

QDir folderFromCommandLine()
{
    const QCommandLineOption option("dir", "Where the state and silkorbit.conf are kept.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Local stand-ins for the servers of Silk Orbit.");
    parser.addHelpOption();
    parser.addOption(option);
    parser.process(QCoreApplication::arguments());
    if (parser.value(option).isEmpty())
        parser.showHelp(2);
    return QDir(parser.value(option)).absolutePath();
}

int run(const QDir& folder)
{
    Sandbox sandbox(folder.path());
    {
        const auto starting = sandbox.delayReady();
        addFeatures(sandbox);
    }
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    umask(S_IRWXG | S_IRWXO);
    qputenv("QT_QPA_PLATFORM", "offscreen"); // It draws pictures, but has no window.
    const QGuiApplication application(argc, argv);
    Terminal::quitWhenAsked();

    QDir folder = folderFromCommandLine();
    if (!folder.mkpath(folder.path()))
        Terminal::fail("cannot make " + folder.path());
    QLockFile lock(folder.filePath("lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        Terminal::fail("another sandbox is using " + folder.path());

    // The settings name this run's ports, so they exist only while it is ready.
    folder.remove("silkorbit.conf");
    const int status = run(folder);
    folder.remove("silkorbit.conf");
    return status;
}
