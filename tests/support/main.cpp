#include "platform/core/Clock.h"
#include "platform/core/Files.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // Keeps tests out of the developer's keychain.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QTemporaryDir folder;
    const QApplication application(argc, argv);
    Files::setHome(folder.filePath("home"));
    Clock::driveAnimations();
    return RUN_ALL_TESTS();
}
