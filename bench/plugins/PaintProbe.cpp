// Preloaded into a Qt program, this prints "painted <peak memory in KiB> <plug-ins>" once the first frame is
// complete, and ends the program. So the measured program is the very one that ships. The plug-ins are the
// application's own that are loaded by then, such as "web.so", joined by commas, or "-" for none.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray read(const char* path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray loadedPlugins()
{
    const QByteArray folder = "/" SILKORBIT_PLUGIN_FOLDER "/";
    QByteArrayList names;
    for (const QByteArray& line : read("/proc/self/maps").split('\n')) {
        const qsizetype at = line.lastIndexOf(folder);
        const QByteArray name = at < 0 ? QByteArray() : line.sliced(at + folder.size());
        if (!name.isEmpty() && !names.contains(name))
            names += name;
    }
    return names.isEmpty() ? "-" : names.join(',');
}

void report()
{
    const QByteArray status = read("/proc/self/status");
    const QByteArray peak = status.mid(status.indexOf("VmHWM:")).simplified().split(' ').value(1);
    std::fprintf(stderr, "painted %s %s\n", peak.constData(), loadedPlugins().constData());
    std::_Exit(EXIT_SUCCESS);
}

class PaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // A frame is painted in one go, so the queued call comes after its last widget.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
        return false;
    }
};

void install()
{
    qApp->installEventFilter(new PaintWatcher(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
