#include "Measure.h"
#include "support/SandboxProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int runs = 31;

QString beside(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

/// The starts of one program, each as far as its first frame.
struct Starts {
    QList<double> milliseconds;
    QList<double> mebibytes;
    QSet<QString> plugins; ///< Of the application's own, those that any start had loaded by its first frame.

    void add(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);

        QElapsedTimer watch;
        watch.start();
        process.start(beside(program), arguments);
        QByteArray output;
        while (!output.contains("painted ") && process.waitForReadyRead())
            output += process.readAll();
        milliseconds += static_cast<double>(watch.nsecsElapsed()) / 1e6;
        process.waitForFinished();

        const auto report = QRegularExpression(R"(painted (\d+) (\S+))").match(output);
        if (!report.hasMatch())
            throw std::runtime_error(program.toStdString() + " painted nothing: " + output.toStdString());
        mebibytes += report.captured(1).toDouble() / 1024;
        for (const QString& plugin : report.captured(2).split(',')) {
            if (plugin != "-")
                plugins.insert(plugin);
        }
    }
};

class StartUp : public testing::Test {
protected:
    /// The two take turns, so that the machine's load weighs on both alike.
    void measure(const QString& platform, const QString& display = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", beside("paint-probe.so"));
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("DISPLAY", display);
        const SandboxProcess sandbox;
        const QTemporaryDir data;
        for (int run = 0; run < runs; ++run) {
            application.add("silkorbit", {"--config", sandbox.configFile(), "--data-dir", data.path()},
                            environment);
            baseline.add("empty-window", {}, environment);
        }
    }

    Starts application;
    Starts baseline;
};

} // namespace

TEST_F(StartUp, OnADisplayTheSignInScreenComesNearlyAsSoonAsAnEmptyWindow)
{
    QProcess display;
    display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"});
    const auto closeDisplay = qScopeGuard([&display] {
        display.terminate();
        display.waitForFinished();
    });
    QByteArray number;
    while (!number.endsWith('\n'))
        ASSERT_TRUE(display.waitForReadyRead() && !(number += display.readAll()).isEmpty())
            << "Xvfb did not start";

    measure("xcb", ':' + number.trimmed());
    reportRatio("start to the painted sign-in screen", median(application.milliseconds),
                median(baseline.milliseconds), "ms", 1.5);
    reportRatio("peak memory at the sign-in screen", median(application.mebibytes),
                median(baseline.mebibytes), "MiB", 2);
    reportLimit("web plug-in loaded by the painted sign-in screen", application.plugins.contains("web.so"),
                "", 0);
}

/// No member starts it so, but without a window system's share this shows the application's own cost most
/// clearly.
TEST_F(StartUp, Offscreen)
{
    measure("offscreen");
    report("start to the painted sign-in screen, offscreen", median(application.milliseconds),
           median(baseline.milliseconds), "ms");
}
