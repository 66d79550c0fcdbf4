#include "platform/web/WebView.h"

#include "platform/core/Plugins.h"
#include "support/WebPages.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

const QString ownOrigin = "https://own.invalid";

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
        view.setScriptObject({"app", {"echo", "close"}, {origin}}, {&view, [this](ScriptCall& call) {
                                                                        callers << call.origin;
                                                                        if (call.function == "echo")
                                                                            call.answer =
                                                                                "<" + call.argument + ">";
                                                                    }});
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    EXPECT_EQ(finished[0][0], "标题");
    ASSERT_EQ(thrown.size(), 1);
    EXPECT_EQ(thrown[0][0], "up");
}

TEST_F(WebViewTest, TheGateSeesOtherSchemesButOnlyWebAddressesLoad)
{
    view.loadHtml(R"(<a id=back href="own://result?ok=1">back</a> <a id=refused href="/refused">refused</a>)",
                  ownOrigin);
    clickElement(&view, "#back");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gated.size() == 2; }, 60000));
    clickElement(&view, "#refused");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gated.size() == 3; }, 60000));
    for (const char* address :
         {"file:///etc/passwd", "javascript:document.body.innerText='x'", "data:,x", "::"})
        view.load(QUrl(address));

    EXPECT_EQ(pageText(&view), "back refused");
    EXPECT_THAT(gated, ElementsAre("about:blank", "own://result?ok=1", ownOrigin + "/refused"));
    EXPECT_EQ(message(), "");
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

TEST_F(WebViewTest, WithoutTheEngineItSaysSo)
{
    Plugins::setFolder("/nonexistent");
    view.load(ownOrigin);

    EXPECT_TRUE(QSignalSpy(&view, &WebView::loadFailed).wait(60000));
    EXPECT_EQ(message(), "网页功能暂不可用");
    EXPECT_FALSE(evaluateInPage(&view, "1").isValid());
}

} // namespace
