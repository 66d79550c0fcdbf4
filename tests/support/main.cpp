#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // Keeps tests out of the developer's keychain.
    const QTemporaryDir folder;
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    WebView::prepareEnvironment();
    const QApplication application(argc, argv);
    Files::setHome(folder.filePath("home"));
    Clock::driveAnimations();
    Theme::apply();
    if (const QStringList size = qEnvironmentVariable("SILKORBIT_SIZE").split('x'); size.size() == 2)
        Screen::setSize({size[0].toInt(), size[1].toInt()});

    const int status = RUN_ALL_TESTS();
    Application::shared().shutDown();
    return status;
}
