#include "platform/core/Files.h"
#include "support/SandboxProcess.h"
#include "support/Ui.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace {

QString program()
{
    return QCoreApplication::applicationDirPath() + "/silkorbit-sandbox";
}

TEST(SandboxLife, ASecondStartOnTheSameFolderLeavesTheFirstAlone)
{
    const SandboxProcess sandbox;
    const auto settings = Files::read(sandbox.configFile());
    EXPECT_EQ(QProcess::execute(program(), {"--dir", sandbox.path({})}), 1);
    EXPECT_EQ(Files::read(sandbox.configFile()), settings);
}

TEST(SandboxLife, StopsCleanlyWhenItsParentIsKilled)
{
    const QTemporaryDir folder;
    const auto isReady = [&folder] { return QFile::exists(folder.filePath("silkorbit.conf")); };
    QProcess parent;
    parent.start("sh", {"-c", R"("$0" --dir "$1" & wait)", program(), folder.path()});
    ASSERT_TRUE(Ui::waitUntil(isReady));

    parent.kill();
    parent.waitForFinished();
    EXPECT_TRUE(Ui::waitUntil([&] { return !isReady() && !QFile::exists(folder.filePath("lock")); }));
}

} // namespace
