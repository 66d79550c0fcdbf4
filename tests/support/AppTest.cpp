#include "support/AppTest.h"

#include "foundation/account/UserModel.h"
#include "platform/chat/MessagingClient.h"
#include "platform/core/Device.h"
#include "platform/core/Plugins.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "shell/AppDelegate.h"

#include <QDir>
#include <QJsonArray>

namespace {

void require(bool happened, const QString& what)
{
    if (!happened)
        throw std::runtime_error(
            (what + "; the screen shows: " + Ui::visibleTexts().join(" | ")).toStdString());
}

void waitForTabBar()
{
    const auto isRoot = [] {
        return PhoneWindow::shared().rootViewController() == AppDelegate::shared()->mainTabBarVC();
    };
    require(Ui::waitUntil(isRoot), "The sign-in did not reach the tab bar");
}

} // namespace

void RunningApp::launch()
{
    if (AppDelegate::shared())
        return;
    if (!usesWebEngine)
        hideWebEngine();
    Application::shared().launch(std::make_unique<AppDelegate>());
    require(Ui::waitUntil([] { return PhoneWindow::shared().isActiveWindow(); }), "The window did not open");
    Ui::settle();
}

void RunningApp::submitCard(const DemoCard& card)
{
    launch();
    Ui::fill("txtFldCardNo", card.number);
    Ui::fill("txtFldPsw", card.password);
    Ui::tap("btnTryLogin");
}

void RunningApp::pushScreen(ViewController* screen)
{
    AppDelegate::shared()->mainTabBarVC()->pushViewController(screen);
    Ui::settle();
}

void RunningApp::hideWebEngine()
{
    for (const QFileInfo& plugin : QDir(Plugins::folder()).entryInfoList(QDir::Files)) {
        if (plugin.baseName() != "web")
            QFile::link(plugin.absoluteFilePath(), m_plugins.filePath(plugin.fileName()));
    }
    Plugins::setFolder(m_plugins.path());
}

AppTest::AppTest()
{
    Settings::current() = sandbox.settings();
}

void AppTest::signIn(const DemoCard& card)
{
    submitCard(card);
    if (card.id == DemoCards::needsCode.id) {
        Ui::find("txtFldVertifyCode");
        require(Ui::waitUntil([this] { return !sandbox.lastCode().isEmpty(); }), "No code was printed");
        Ui::fill("txtFldVertifyCode", sandbox.lastCode());
        Ui::tap("btnTryLogin");
    }
    waitForTabBar();
    const auto connected = [] {
        return !MessagingClient::isAvailable() || !UserModel::shareManager().idMine.isEmpty();
    };
    require(Ui::waitUntil(connected), "The chat did not connect");
    Ui::waitForReplies();
}

ScriptedAppTest::ScriptedAppTest()
{
    usesWebEngine = false;
    Settings::current() = {.baseURL = server.url(), .imageHostURL = server.url() + '/'};
    server.succeed("/system/start", QJsonObject{{"showAd", 0}});
    server.succeed("/system/version", QJsonObject{{"version", Device::applicationVersion()}});
    server.succeed("/user/info", memberData());
    server.succeed("/user/chat/object", memberData().value("toUserIds"));
    server.succeed("/user/logout");
}

QJsonObject ScriptedAppTest::memberData()
{
    const QJsonArray butlers{
        QJsonObject{{"targetId", "b1"}, {"nickname", "小澜"}, {"avatar", ""}, {"type", 1}},
        QJsonObject{{"targetId", "m1"}, {"nickname", "大管家"}, {"avatar", ""}, {"type", 2}}};
    return {{"id", "1001"},
            {"token", "token-1"},
            {"cardNum", "88880001"},
            {"name", "林知远"},
            {"nickname", "知远"},
            {"phone", "13800000001"},
            {"identityCard", "000000198803120011"},
            {"membership", "黑金会员"},
            {"sex", 1},
            {"toUserIds", butlers}};
}

void ScriptedAppTest::signIn(const QJsonObject& changes)
{
    QJsonObject member = memberData();
    for (const QString& key : changes.keys())
        member.insert(key, changes[key]);
    server.succeed("/user/login", member);
    submitCard(DemoCards::complete);
    waitForTabBar();
    Ui::settle();
}

void ScriptedAppTest::takeServerDown()
{
    m_line.emplace(QUrl(server.url()).authority());
    m_line->setDown(true);
    Settings::current().baseURL = "http://" + m_line->address();
}

Exchange ScriptedAppTest::bringServerBack(const QString& path)
{
    m_line->setDown(false);
    server.hold(path);
    Ui::reportNetworkReturned();
    const Exchange request = server.waitForRequest(path);
    Ui::returnToForeground();
    Ui::reportNetworkReturned();
    Ui::settle();
    EXPECT_EQ(server.requests(path).size(), 1) << "One at a time";
    return request;
}
