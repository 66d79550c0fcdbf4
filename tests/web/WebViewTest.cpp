#include "platform/web/WebView.h"

#include "platform/core/Plugins.h"
#include "support/SandboxProcess.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"
#include "support/WebPages.h"

#include <QLabel>
#include <QSignalSpy>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

const QString ownOrigin = "https://own.invalid";

const QString failedText = "页面加载失败，请稍后再试";

class WebViewTest : public testing::Test {
protected:
    WebViewTest()
    {
        view.resize(375, 600);
        view.show();
        view.setGate([this](const QUrl& url) {
            gated << url.toString();
            return url.path() != "/refused";
        });
    }

    void offerScriptObject(const QString& origin)
    {
        const auto answer = [this](ScriptCall& call) {
            callers << call.origin;
            if (call.function == "echo")
                call.answer = "<" + call.argument + ">";
        };
        view.setScriptObject({"app", {"echo", "close"}, {origin}}, {&view, answer});
    }

    [[nodiscard]] bool waitForMessage(const QString& text) const
    {
        return Ui::waitUntil([&] { return message() == text; });
    }

    QString message() const
    {
        const auto* label = view.findChild<QLabel*>("webMessage");
        return label->isVisible() ? label->text() : QString();
    }

    QStringList gated;
    QStringList callers;
    WebView view;
};

TEST_F(WebViewTest, TheFirstInlineScriptGetsItsAnswerAtOnce)
{
    QSignalSpy finished(&view, &WebView::loadFinished);
    QSignalSpy thrown(&view, &WebView::scriptException);
    offerScriptObject(ownOrigin);
    view.loadHtml(R"(<script>got = [app.echo('澜"星'), app.echo({}), typeof app.close()]; throw 'up'</script>
                     <title>标题</title>ready)",
                  ownOrigin);

    ASSERT_TRUE(waitForPageText(&view, "ready"));
    EXPECT_THAT(evaluateInPage(&view, "got").toStringList(), ElementsAre("<澜\"星>", "<>", "undefined"));
    EXPECT_THAT(callers, ElementsAre(ownOrigin, ownOrigin, ownOrigin));
    ASSERT_TRUE(Ui::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished[0][0], "标题");
    ASSERT_EQ(thrown.size(), 1);
    EXPECT_EQ(thrown[0][0], "up");
}

TEST_F(WebViewTest, TheGateSeesOtherSchemesButOnlyWebAddressesLoad)
{
    view.loadHtml(R"(<a id=back href="own://result?ok=1">back</a> <a id=refused href="/refused">refused</a>)",
                  ownOrigin);
    clickElement(&view, "#back");
    ASSERT_TRUE(Ui::waitUntil([&] { return gated.size() == 2; }));
    clickElement(&view, "#refused");
    ASSERT_TRUE(Ui::waitUntil([&] { return gated.size() == 3; }));
    for (const char* address :
         {"file:///etc/passwd", "javascript:document.body.innerText='x'", "data:,x", "::"})
        view.load(QUrl(address));

    EXPECT_EQ(pageText(&view), "back refused");
    EXPECT_THAT(gated, ElementsAre("about:blank", "own://result?ok=1", ownOrigin + "/refused"));
    EXPECT_EQ(message(), "");
}

TEST_F(WebViewTest, AForeignFrameNeitherSeesNorReachesTheScriptObject)
{
    ScriptedServer own;
    ScriptedServer foreign;
    servePage(foreign, "/frame", R"(<script>
        parent.postMessage(`${typeof app} ${prompt('silkorbit-call:echo', 'forged')}`, '*')</script>)");
    servePage(own, "/page",
              QString(R"(<script>onmessage = e => document.body.append(e.data, app.echo('own'))</script>
                                       <iframe src="%1/frame"></iframe>)")
                  .arg(foreign.url()));
    offerScriptObject(own.url());
    view.load(own.url() + "/page");

    EXPECT_TRUE(waitForPageText(&view, "undefined null<own>"));
    EXPECT_THAT(callers, ElementsAre(own.url()));
}

TEST_F(WebViewTest, AForeignPageBorrowsNothingFromAnOwnOneThatIsOnItsWayOrInsideIt)
{
    ScriptedServer own;
    ScriptedServer foreign;
    own.hold("/slow");
    servePage(own, "/frame", "");
    servePage(foreign, "/page",
              QString(R"(<script>
        function steal() {
            let loot = prompt('silkorbit-call:echo', 'forged');
            try { loot ??= frames[0].app.echo('framed'); } catch {}
            return String(loot);
        }
        </script><iframe src="%1/frame" onload=document.body.append('ready')></iframe>)")
                  .arg(own.url()));
    offerScriptObject(own.url());
    view.load(foreign.url() + "/page");
    ASSERT_TRUE(waitForPageText(&view, "ready"));

    view.load(own.url() + "/slow");
    own.waitForRequest("/slow");
    EXPECT_EQ(evaluateInPage(&view, "steal()"), "null");
    EXPECT_TRUE(callers.isEmpty());
}

TEST_F(WebViewTest, ABodyFollowsRedirectsOnlyWithinItsOrigin)
{
    ScriptedServer own;
    ScriptedServer foreign;
    redirect(own, "/first", own.url() + "/second");
    servePage(own, "/second", "at home");
    servePage(foreign, "/away", "abroad");
    view.post(own.url() + "/first", "token=secret&", "application/x-www-form-urlencoded; charset=utf-8");
    ASSERT_TRUE(waitForPageText(&view, "at home"));
    const Exchange posted = own.waitForRequest("/second");
    EXPECT_EQ(posted.body, "token=secret&");
    EXPECT_EQ(posted.headers["content-type"], "application/x-www-form-urlencoded; charset=utf-8");

    redirect(own, "/second", foreign.url() + "/away");
    view.evaluate("location.reload()"); // Sends the body again.
    ASSERT_TRUE(waitForPageText(&view, "abroad"));
    view.post(own.url() + "/first", "token=secret&", "application/x-www-form-urlencoded");
    foreign.waitForRequest("/away", 2);

    for (const Exchange& request : foreign.requests())
        EXPECT_EQ(request.method + request.body, "GET");
    EXPECT_EQ(message(), "");
}

TEST_F(WebViewTest, ACertificateMustBeOfTheExtraAuthorityAndForTheHost)
{
    const SandboxProcess trusted;
    const SandboxProcess stranger;
    Settings::current().caFile = trusted.settings().caFile;
    QUrl otherHost(trusted.settings().storeURL);
    otherHost.setHost("other.localhost"); // The engine resolves it to the same server.

    for (const QUrl& untrusted : {QUrl(stranger.settings().storeURL), otherHost}) {
        view.load(untrusted);
        ASSERT_TRUE(waitForMessage(failedText));
        view.load(trusted.settings().storeURL);
        ASSERT_TRUE(waitForMessage(""));
        EXPECT_EQ(view.url(), trusted.settings().storeURL);
    }
}

TEST_F(WebViewTest, ItsColourShowsUntilAPageComesAndAPageWithoutItsOwnIsWhite)
{
    const QColor colour(33, 32, 37);
    ScriptedServer server;
    server.hold("/slow");
    servePage(server, "/plain", "<body style='margin:0'><div style='height:1px'></div></body>");
    view.setBackgroundColor(colour);
    view.load(server.url() + "/slow");
    server.waitForRequest("/slow");
    EXPECT_TRUE(waitUntilFilledWith(&view, colour));

    view.load(server.url() + "/plain");
    ASSERT_TRUE(waitUntilDrawn(&view));
    EXPECT_TRUE(waitUntilFilledWith(&view, Qt::white));
}

TEST_F(WebViewTest, ItOutlivesAPageThatNeverAnswersAndACrashedRenderer)
{
    ScriptedServer server;
    server.hold("/silent");
    servePage(server, "/page", "alive");
    view.load(server.url() + "/silent");
    server.waitForRequest("/silent");
    view.load(server.url() + "/page");
    ASSERT_TRUE(waitForPageText(&view, "alive"));

    ASSERT_GT(killRenderers(), 0);
    ASSERT_TRUE(waitForMessage("页面意外关闭，请重新打开"));
    view.load(server.url() + "/page");
    EXPECT_TRUE(waitForMessage(""));
    EXPECT_EQ(pageText(&view), "alive");
}

TEST_F(WebViewTest, ADragScrollsAndNeitherClicksNorSelects)
{
    view.loadHtml(
        R"(<div style="height:5000px;font-size:90px" onclick="window.clicked=true">text text text text text
                     text text text text</div>)");
    dragInPage(&view, {100, 400}, {100, 100});

    EXPECT_TRUE(waitInPage(&view, "scrollY >= 290"));
    EXPECT_EQ(evaluateInPage(&view,
                             "`${window.clicked}:${getSelection()}:${document.body.parentNode.clientWidth}`"),
              "undefined::375");
}

TEST_F(WebViewTest, AScriptsDialogsOpenNoDesktopWindow)
{
    PhoneWindow::shared().show();
    view.loadHtml(
        "<script>alert('first'); alert('second'); document.write(confirm('?'), prompt('?'))</script>");

    ASSERT_TRUE(waitForPageText(&view, "falsenull"));
    EXPECT_TRUE(Ui::shows("first"));
    EXPECT_FALSE(Ui::shows("second"));
}

TEST_F(WebViewTest, WithoutTheEngineItSaysSo)
{
    Plugins::setFolder("/nonexistent");
    view.load(ownOrigin);

    EXPECT_TRUE(waitForMessage("网页功能暂不可用"));
    EXPECT_FALSE(evaluateInPage(&view, "1").isValid());
}

} // namespace
