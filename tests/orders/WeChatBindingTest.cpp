#include "foundation/account/UserModel.h"
#include "member/profile/OAuthManager.h"
#include "platform/ui/Application.h"
#include "support/AppTest.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace {

const QString bindingPath = "/user/weixin/oauth";

class WeChatBindingTest : public ScriptedAppTest {
protected:
    WeChatBindingTest()
    {
        usesWebEngine = true;
        Settings::current().weChatAppId = "wxTest";
        Settings::current().weChatAuthURL = server.url() + "/authorize";
        server.succeed(bindingPath);
        signIn();
    }

    /// Starts a binding and returns its state.
    QString authorise()
    {
        OAuthManager::requestAuthorisation();
        const auto form = server.waitForRequest("/authorize", ++m_attempts).form();
        EXPECT_EQ(form["scope"], "snsapi_userinfo");
        return form["state"];
    }

    static void respond(const QString& state, const QString& fields = "errCode=0&code=c0de")
    {
        Application::shared().receiveURL(QUrl("wxTest://oauth?state=" + state + '&' + fields));
        Ui::waitForReplies();
    }

private:
    int m_attempts = 0;
};

TEST_F(WeChatBindingTest, OnlyTheAnswerToAnOpenRequestBindsAndOnlyOnce)
{
    QStringList values;
    OAuthManager::sharedManager().backWeixinValue = {qApp, [&](const QString& value) { values << value; }};
    const QString state = authorise();
    EXPECT_THAT(state.toStdString(), testing::MatchesRegex("QuillHarbour.{16,}"));
    respond("QuillHarbour");
    respond("");
    EXPECT_TRUE(server.requests(bindingPath).isEmpty());
    EXPECT_FALSE(Application::shared().isActive());

    respond(state);
    respond(state);
    ASSERT_EQ(server.requests(bindingPath).size(), 1);
    EXPECT_EQ(server.waitForRequest(bindingPath).form()["code"], "c0de");
    EXPECT_TRUE(UserModel::shareManager().weixinBind);
    EXPECT_THAT(values, testing::ElementsAre("0001"));

    const QString ofAnotherMember = authorise();
    UserModel::shareManager().id = "1002";
    respond(ofAnotherMember);
    EXPECT_EQ(server.requests(bindingPath).size(), 1);
}

TEST_F(WeChatBindingTest, ARefusalACancellationAndAFailureAreTold)
{
    respond(authorise(), "errCode=-4");
    EXPECT_EQ(StatusOverlay::shared().text(), "用户拒绝授权");
    authorise();
    Ui::tap("hostedCancel");
    EXPECT_EQ(StatusOverlay::shared().text(), "已取消授权");
    respond(authorise(), "code=c0de");
    EXPECT_TRUE(server.requests(bindingPath).isEmpty());

    server.refuse(bindingPath, 1003);
    respond(authorise());
    EXPECT_EQ(StatusOverlay::shared().text(), "授权失败");
    EXPECT_FALSE(UserModel::shareManager().weixinBind);
}

} // namespace
