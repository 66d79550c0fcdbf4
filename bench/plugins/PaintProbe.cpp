// Preloaded into a Qt program, this prints "painted <peak memory in KiB>" once the first frame is complete,
// and ends the program. So the measured program is the very one that ships.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void report()
{
    QFile status("/proc/self/status");
    const QByteArray text = status.open(QFile::ReadOnly) ? status.readAll() : QByteArray();
    const QByteArray peak = text.mid(text.indexOf("VmHWM:")).simplified().split(' ').value(1);
    std::fprintf(stderr, "painted %s\n", peak.constData());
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
