#include "platform/launch/Launch.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/launch/SingleInstance.h"
#include "platform/net/Http.h"
#include "platform/ui/Application.h"
#include "platform/ui/Images.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStandardPaths>

#include <clocale>
#include <cstdio>
#include <thread>

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

constexpr int cannotStart = 2;
constexpr auto firstFramePatience = 200ms;
constexpr QSize smallestScreen(320, 480);
constexpr QSize largestScreen(1024, 1400);

int refuse(const QString& reason)
{
    std::fprintf(stderr, "silkorbit: %s\n", qUtf8Printable(reason));
    return cannotStart;
}

void declareOptions(QCommandLineParser& parser)
{
    const auto standard = [](auto location) { return QStandardPaths::writableLocation(location); };
    parser.addOptions({
        {"config", "The deployment's settings.", "FILE",
         standard(QStandardPaths::AppConfigLocation) + "/silkorbit.conf"},
        {"data-dir", "Where the member's data is kept.", "DIR", standard(QStandardPaths::AppDataLocation)},
        {"size", "The size of the screen in points.", "WxH", "375x667"},
        {{"h", "help"}, "Shows this text."},
    });
    parser.addPositionalArgument("URL", "A URL to open in the application.", "[URL]");
}

bool chooseScreenSize(const QString& text)
{
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    Screen::setSize(size);
    return size == size.expandedTo(smallestScreen).boundedTo(largestScreen);
}

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Qt aborts, in several lines, when the X display that it is to use does not answer.
bool xDisplayAnswers()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool usesX =
        (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) || platform.startsWith("xcb");
    if (!usesX || qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

QString whyNoDisplay()
{
    return hasDisplay() ? "cannot open the display " + qEnvironmentVariable("DISPLAY")
                        : "there is no display to open the window on";
}

/// Returns what is wrong, or nothing.
QString loadSettings(const QString& path)
{
    QString error;
    if (const auto settings = Settings::read(path, error))
        Settings::current() = *settings;
    return error;
}

/// Loading TLS slows the main thread down, so it waits for the first frame, or briefly if none comes.
void holdRequestsUntilPainted()
{
    const auto release = [] { Http::setHeld(false); };
    Http::setHeld(true);
    QObject::connect(&PhoneWindow::shared(), &PhoneWindow::painting, qApp, release,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    Clock::after(firstFramePatience, {qApp, release});
}

int run(SingleInstance& instance, const QString& url, const DelegateFactory& makeDelegate)
{
    Clock::driveAnimations();
    Theme::apply();
    QApplication::setWindowIcon(QPixmap::fromImage(Images::named("appIcon")));
    Application& application = Application::shared();
    // At once, as a locked keychain can hold the launch up for longer than another start waits.
    QObject::connect(&instance, &SingleInstance::startedAgain, &application, &Application::receiveStart);
    instance.listen();
    if (!url.isEmpty())
        application.receiveStart(url);
    holdRequestsUntilPainted();
    application.launch(makeDelegate());
    const int status = QApplication::exec();
    application.shutDown();
    return status;
}

} // namespace

int runApplication(int argc, char** argv, const QString& displayName, const DelegateFactory& makeDelegate)
{
    umask(S_IRWXG | S_IRWXO);
    // Neither the environment nor the locale may change while another thread reads it.
    WebView::prepareEnvironment();
    std::setlocale(LC_ALL, "");
    QCoreApplication::setApplicationName("silkorbit");
    QCoreApplication::setApplicationVersion(Device::applicationVersion());
    QGuiApplication::setApplicationDisplayName(displayName);
    QGuiApplication::setDesktopFileName("silkorbit");

    // Help, a wrong option and a hand-over need no display.
    const bool display = hasDisplay() && xDisplayAnswers();
    // The font configuration takes as long to read as the display takes to open, so they go side by side.
    const std::jthread fonts(FcInit);
    const std::unique_ptr<QCoreApplication> qt(display ? new QApplication(argc, argv)
                                                       : new QCoreApplication(argc, argv));
    QCommandLineParser options;
    declareOptions(options);
    if (!options.parse(QCoreApplication::arguments()))
        return refuse(options.errorText());
    if (options.isSet("help"))
        options.showHelp();
    if (!chooseScreenSize(options.value("size")))
        return refuse("bad value for --size: " + options.value("size"));
    if (!Files::setHome(options.value("data-dir")))
        return refuse("cannot use the data folder " + options.value("data-dir"));

    const QString url = options.positionalArguments().value(0);
    SingleInstance instance;
    using enum SingleInstance::Outcome;
    if (const auto outcome = instance.claimOrHandOver(url); outcome != Claimed)
        return outcome == HandedOver ? 0 : refuse("the application is running but does not answer");
    if (const QString error = loadSettings(options.value("config")); !error.isEmpty())
        return refuse(error);
    return display ? run(instance, url, makeDelegate) : refuse(whyNoDisplay());
}
