#include "foundation/api/ZQConfig.h"
#include "platform/core/Files.h"
#include "platform/core/UserDefaults.h"
#include "platform/launch/SingleInstance.h"
#include "support/SandboxProcess.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// The real executable, on this test's data folder.
class Executable {
public:
    explicit Executable(const QStringList& arguments,
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QCoreApplication::applicationDirPath() + "/silkorbit",
                        QStringList{"--data-dir", Files::home()} + arguments);
    }

    ~Executable()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QString output() { return m_output += m_process.readAll(); }

    bool prints(const QString& text)
    {
        return Ui::waitUntil([&] { return output().contains(text) || !isRunning(); }) && isRunning();
    }

    int exitStatus() const
    {
        const bool ended = Ui::waitUntil([this] { return !isRunning(); });
        return ended && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

/// Signs in at the sandbox with the complete card, and stores the session as the application does.
SandboxProcess::Fields storeSession(const SandboxProcess& sandbox)
{
    const auto session = sandbox.signIn(DemoCards::complete);
    UserDefaults::load(DefaultsKey::secrets(), {});
    UserDefaults::setValue("UD_LastTimeSignToken", session["token"]);
    UserDefaults::setValue("QX_LastTimeLoginInUserId", session["userId"]);
    return session;
}

TEST(Executable, WhatKeepsItFromStartingIsSaidInOneLine)
{
    const QString badSettings = Files::home() + "/bad.conf";
    ASSERT_TRUE(Files::write(badSettings, "baseURL=nowhere"));
    const std::pair<QStringList, const char*> cases[] = {
        {{"--config", "/no/such.conf"}, "/no/such.conf"},
        {{"--config", badSettings}, "baseURL"},
        {{"--size", "huge"}, "--size"},
        {{"--colour"}, "colour"},
    };
    for (const auto& [arguments, named] : cases) {
        Executable application(arguments);
        EXPECT_EQ(application.exitStatus(), 2);
        EXPECT_EQ(application.output().count('\n'), 1) << application.output().toStdString();
        EXPECT_THAT(application.output().toStdString(), HasSubstr(named));
    }
}

TEST(Executable, WithoutADisplayItSaysSoInOneLine)
{
    const QString settings = Files::home() + "/good.conf";
    ASSERT_TRUE(Files::write(settings, "baseURL=https://api.example"));
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        bare.remove(name);
    QProcessEnvironment stale = bare;
    stale.insert("DISPLAY", ":4093");
    const std::pair<QProcessEnvironment, const char*> cases[] = {
        {bare, "there is no display"},
        {stale, "cannot open the display :4093"},
    };
    for (const auto& [environment, named] : cases) {
        Executable application({"--config", settings}, environment);
        EXPECT_EQ(application.exitStatus(), 2);
        EXPECT_EQ(application.output().count('\n'), 1) << application.output().toStdString();
        EXPECT_THAT(application.output().toStdString(), HasSubstr(named));
    }
}

TEST(Executable, ASecondStartHandsItsUrlToTheFirst)
{
    SingleInstance first;
    ASSERT_EQ(first.claimOrHandOver({}), SingleInstance::Outcome::Claimed);
    first.listen();
    QString received;
    QObject::connect(&first, &SingleInstance::startedAgain, [&](const QString& url) { received = url; });

    Executable second({"lanxingjince://safepay?result=cancel"});

    EXPECT_EQ(second.exitStatus(), 0);
    EXPECT_TRUE(Ui::waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, "lanxingjince://safepay?result=cancel");
}

TEST(Executable, AStoredTokenSignsInAgainstTheSandboxAlsoAfterTheProcessWasKilled)
{
    const SandboxProcess sandbox;
    const auto session = storeSession(sandbox);

    for (int start = 0; start < 2; ++start) {
        Executable application({"--config", sandbox.configFile()});
        EXPECT_TRUE(application.prints("当前登录的用户ID：" + DemoCards::complete.id))
            << application.output().toStdString();
        EXPECT_EQ(Executable({}).exitStatus(), 0);
        EXPECT_TRUE(application.isRunning());
        EXPECT_FALSE(application.output().contains(session["token"]));
    }
}

TEST(Executable, AStartBehindANetworksLoginPageKeepsTheTokenForTheNextStart)
{
    const SandboxProcess sandbox;
    storeSession(sandbox);
    ScriptedServer portal;
    portal.on("", [](const Exchange& exchange) {
        exchange.respond("<html><body>请先同意上网条款</body></html>", 200, "text/html");
    });
    const QString portalSettings = Files::home() + "/portal.conf";
    ASSERT_TRUE(Files::write(portalSettings, "baseURL=" + portal.url().toUtf8()));
    {
        Executable application({"--config", portalSettings});
        portal.waitForRequest("/user/token/login");
        // Each page that the portal has sent for a request of the API, the sign-in's among them, is judged
        // once its reading has failed.
        const auto requestsOfTheApi = [&portal] {
            const QList<Exchange> requests = portal.requests();
            return std::ranges::count_if(
                requests, [](const Exchange& request) { return !request.path.contains("/build/"); });
        };
        EXPECT_TRUE(Ui::waitUntil([&] {
            return application.output().count("illegal value") >= requestsOfTheApi();
        })) << application.output().toStdString();
        EXPECT_TRUE(portal.requests("/user/logout").isEmpty());
    }

    Executable application({"--config", sandbox.configFile()});
    EXPECT_TRUE(application.prints("当前登录的用户ID：" + DemoCards::complete.id))
        << application.output().toStdString();
}

} // namespace

TEST(Executable, LinksNeitherTheWebEngineNorMultimedia)
{
    QProcess ldd;
    ldd.start("ldd", {QCoreApplication::applicationDirPath() + "/silkorbit"});
    ASSERT_TRUE(ldd.waitForFinished());
    EXPECT_THAT(ldd.readAll().toStdString(), AllOf(HasSubstr("Qt6Widgets"), Not(HasSubstr("WebEngine")),
                                                   Not(HasSubstr("Multimedia")), Not(HasSubstr("avcodec"))));
}
