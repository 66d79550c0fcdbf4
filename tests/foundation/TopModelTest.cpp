#include "foundation/account/SessionDelegate.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/MCommandRequest.h"
#include "foundation/api/ZQConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/StatusOverlay.h"
#include "support/SandboxProcess.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace {

QString md5sum(const QString& text)
{
    QProcess process;
    process.start("md5sum", QStringList());
    process.write(text.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished();
    return process.readAll().left(32);
}

/// Writes down, in order, everything that a reply leads to.
class RequestBase : public testing::Test, public SessionDelegate {
protected:
    RequestBase()
    {
        Settings::current().baseURL = server.url();
        SessionDelegate::install(*this);
        Ui::showScreen(new ViewController);
        QObject::connect(&StatusOverlay::shared(), &StatusOverlay::shown, &server,
                         [this](auto kind, const QString& text) {
                             events += (kind == StatusOverlay::Kind::Info ? "info:" : "error:") + text;
                         });
    }

    void loginOutUnexpected(const QString& reason) override { events += "out:" + reason; }

    HttpTask* send(const QString& path = "/probe", const ApiParameters& parameters = {})
    {
        return TopModel::post(
            path, parameters, {&server, [this] { events += "success"; }},
            {&server, [this](int code, const QString& text) { events += QString::number(code) + text; }});
    }

    QString outcome()
    {
        Ui::waitForReplies();
        return std::exchange(events, {}).join(' ');
    }

    ScriptedServer server;
    QStringList events;
};

} // namespace

TEST_F(RequestBase, SendsAwkwardTextUnchangedUnderAnIndependentlyConfirmedSignature)
{
    const QString password = "a+b&c=d 密码%41";
    UserModel::loginByPsw("8888 0001", password, {}, {});
    const Exchange request = server.waitForRequest("/1.0/user/login");
    const auto form = request.form();

    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_TRUE(request.body.split('&').contains("password=a%2Bb%26c%3Dd%20%E5%AF%86%E7%A0%81%2541"));
    EXPECT_EQ(form.keys(), (QStringList{"cardNum", "deviceId", "nonce", "password", "sign"}));
    EXPECT_THAT(form["deviceId"].toStdString(),
                testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_EQ(form["sign"], md5sum("cardNum=8888 0001&deviceId=" + form["deviceId"]
                                   + "&nonce=" + form["nonce"] + "&password=" + password));
}

TEST_F(RequestBase, TakesTheSessionFromTheMemberOrElseFromWhatIsStored)
{
    const auto session = [] {
        const auto prepared = TopModel::unverisalProcess({{"token", "mine"}, {"userId", "mine"}});
        return prepared["userId"] + '/' + prepared["token"];
    };
    UserDefaults::setValue(DefaultsKey::signToken, 5);
    EXPECT_EQ(session(), "default/default");
    UserDefaults::setValue(DefaultsKey::signToken, "stored");
    UserDefaults::setValue(DefaultsKey::userId, "7");
    EXPECT_EQ(session(), "7/stored");
    UserModel::shareManager().id = "8";
    UserModel::shareManager().token = "live";
    EXPECT_EQ(session(), "8/live");
}

TEST_F(RequestBase, WritesValuesAsTextAndSortsCapitalsFirst)
{
    const auto prepared = TopModel::specialProcess({{"b", true}, {"Z", 12800.0}, {"a", ""}, {"c", 0.5}});
    EXPECT_EQ(prepared["sign"], md5sum("Z=12800&a=&b=1&c=0.5&nonce=" + prepared["nonce"]));
}

TEST_F(RequestBase, EndsEveryKindOfBodyInItsOwnWay)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"success":true})", "success"},
        {R"({"success":1,"code":"1013"})", "success"},
        {"<!DOCTYPE html><html><body>请先同意上网条款</body></html>", "error:网络异常 -1"},
        {"", "error:网络异常 -1"},
        {R"({"success":tr)", "error:网络异常 -1"},
        {"{\"success\":true,\"msg\":\"\xff\xfe\"}", "error:网络异常 -1"},
        {QByteArray(100'000, '[') + QByteArray(100'000, ']'), "error:网络异常 -1"},
        {"7", "-5"},
        {R"( "ok" )", "-5"},
        {"null", "-5"},
        {"[]", ""},
        {R"({"success":"true","code":[],"msg":{},"data":1})", "-3"},
        {R"({"success":false,"code":1013})", "-3"},
        {R"({"success":0,"code":" 1013","msg":"坏"})", "error:坏 0"},
        {R"({"success":false,"code":"x","msg":null})", "0"},
        {R"({"success":false,"code":"1022","msg":"验证"})", "info:验证 1022"},
        {R"({"success":false,"code":"1032","msg":"静默"})", "1032"},
        {R"({"success":false,"code":"-7"})", "error: -7"},
        {R"({"success":false,"code":"9","inputErrors":["x"],"msg":"其次"})", "error:其次 9"},
        {R"({"success":false,"code":"1013","inputErrors":"首选","msg":"其次"})", "out:首选"},
        {R"({"success":false,"code":"1006"})", "out:"},
    };
    for (const auto& [body, expected] : cases) {
        server.respond("/probe", body);
        send();
        EXPECT_EQ(outcome(), expected) << body.left(80).toStdString();
    }
}

TEST_F(RequestBase, ReportsABadStatusAndABodyThatWasCutShort)
{
    server.respond("/probe", R"({"success":true})", 500);
    send();
    EXPECT_EQ(outcome(), "error:网络异常 -1");

    server.on("/probe", [](const Exchange& exchange) {
        exchange.respondRaw("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"success\":true}");
    });
    send();
    EXPECT_EQ(outcome(), "error:请求错误 -2");
}

TEST_F(RequestBase, GivesUpOnAServerThatNeverAnswers)
{
    server.hold("/probe");
    send();
    server.waitForRequest("/probe");
    EXPECT_TRUE(TopModel::activityIndicator()->isVisible());
    // The client restarts its idle time-out when it hears that the request went out, which may be later.
    EXPECT_TRUE(Ui::waitUntil([this] {
        Clock::advance(31s);
        return !events.isEmpty();
    }));
    EXPECT_EQ(outcome(), "error:网络异常 -1");
    EXPECT_FALSE(TopModel::activityIndicator()->isVisible());

    Clock::setPaused(true);
    const HttpTask* trickled = send();
    const auto ended = [this] { return !events.isEmpty(); };
    EXPECT_LE(server.waitForRequest("/probe", 2).trickle(*trickled, 5s, ended), 60s);
    EXPECT_EQ(outcome(), "error:网络异常 -1");
}

TEST_F(RequestBase, TakesARedirectForNoReply)
{
    ScriptedServer elsewhere;
    elsewhere.succeed(apiPathUserLogin, QJsonObject{{"id", "666"}, {"token", "stolen"}});
    server.on(apiPathUserLogin, [&elsewhere](const Exchange& exchange) {
        exchange.respondRaw("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.url().toUtf8() + "/1.0"
                            + apiPathUserLogin + "\r\nContent-Length: 0\r\n\r\n");
    });
    send(apiPathUserLogin);
    EXPECT_EQ(outcome(), "error:网络异常 -1");
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(RequestBase, RefusesAnUntrustedCertificate)
{
    const SandboxProcess sandbox;
    Settings::current().baseURL = sandbox.settings().baseURL;
    send(apiPathSystemVersion);
    EXPECT_EQ(outcome(), "error:网络异常 -1");
}

TEST_F(RequestBase, TheIndicatorRunsForARequestMadeFromACallbackAndOutlivesItsScreen)
{
    server.succeed("/first");
    server.hold("/probe");
    auto* screen = new ViewController;
    PhoneWindow::shared().present(screen, false);
    TopModel::post("/first", {}, {&server, [this] { send(); }}, {});
    const Exchange second = server.waitForRequest("/probe");
    EXPECT_TRUE(TopModel::activityIndicator()->isVisibleTo(screen));

    screen->dismiss(false);
    Ui::settle();
    second.succeed();
    EXPECT_EQ(outcome(), "success");
    send();
    EXPECT_TRUE(Ui::find("requestIndicator"));
}

TEST_F(RequestBase, ARefusalOfAnEarlierTokenLeavesTheNewSessionAlone)
{
    server.refuse("/probe", 1013);
    UserModel::shareManager().token = "old";
    send();
    UserModel::shareManager().token = "new";
    EXPECT_EQ(outcome(), "");
}

TEST_F(RequestBase, ChoosesTheVersionAndTheMethodByPath)
{
    send("/card/create/charge");
    send("/card/create/charge/more");
    MCommandRequest::getSystemTime({}, {});
    EXPECT_EQ(server.waitForRequest("/card/create/charge").path, "/1.1/card/create/charge");
    EXPECT_EQ(server.waitForRequest("/more").path, "/1.0/card/create/charge/more");
    const Exchange time = server.waitForRequest("/1.0/system/time");
    EXPECT_EQ(time.method, "GET");
    EXPECT_EQ(time.form().keys(), (QStringList{"nonce", "sign", "token", "userId"}));
}
