#include "Measure.h"
#include "support/SandboxProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int runs = 21;

struct Starts {
    QList<double> milliseconds;
    QList<double> mebibytes;
};

QString beside(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

void startUntilPainted(const QString& program, const QStringList& arguments, Starts& starts)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", beside("paint-probe.so"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    QElapsedTimer watch;
    watch.start();
    process.start(beside(program), arguments);
    QByteArray output;
    while (!output.contains("painted ") && process.waitForReadyRead())
        output += process.readAll();
    starts.milliseconds += static_cast<double>(watch.nsecsElapsed()) / 1e6;
    process.waitForFinished();

    const auto report = QRegularExpression(R"(painted (\d+))").match(output);
    ASSERT_TRUE(report.hasMatch()) << output.toStdString();
    starts.mebibytes += report.captured(1).toDouble() / 1024;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

TEST(StartUp, PaintsTheSignInScreenNearlyAsSoonAsAnEmptyWindow)
{
    const SandboxProcess sandbox;
    Starts application;
    Starts baseline;
    // In turns, so that the machine's load weighs on both alike. Each start is a first run, the slowest kind.
    for (int run = 0; run < runs; ++run) {
        const QTemporaryDir data;
        ASSERT_NO_FATAL_FAILURE(startUntilPainted(
            "silkorbit", {"--config", sandbox.configFile(), "--data-dir", data.path()}, application));
        ASSERT_NO_FATAL_FAILURE(startUntilPainted("empty-window", {}, baseline));
    }
    reportRatio("start to the painted sign-in screen", median(application.milliseconds),
                median(baseline.milliseconds), "ms", 1.5);
    reportRatio("peak memory at the sign-in screen", median(application.mebibytes),
                median(baseline.mebibytes), "MiB", 2);
}
