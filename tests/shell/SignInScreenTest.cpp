#include "foundation/account/UserModel.h"
#include "foundation/api/TopModel.h"
#include "platform/core/Clock.h"
#include "platform/net/Http.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextField.h"
#include "shell/AppDelegate.h"
#include "shell/LoginAndRegistViewController.h"
#include "shell/MainTabBarController.h"
#include "support/AppTest.h"

#include <QJsonArray>

namespace {

class SignInScreen : public ScriptedAppTest {
protected:
    void reachCodeRow()
    {
        server.refuse("/user/login", 1022, "需要验证码");
        launch();
        Clock::setPaused(true);
        submitCard(DemoCards::complete);
        ASSERT_TRUE(Ui::waitForText("120秒"));
    }

    static QString codeButtonTitle() { return Ui::find<Button>("btnGetVertifyCode")->text(); }

    /// How much lighter than the ground the text of the field is, added up over its pixels, and its
    /// lightest pixel.
    static std::pair<qint64, QColor> inkOf(TextField* field)
    {
        constexpr int clearButtonWidth = 30;
        QWidget& window = PhoneWindow::shared();
        const QRect text(field->mapTo(&window, QPoint()), field->size() - QSize(clearButtonWidth, 0));
        const QImage image = window.grab(text).toImage();
        const int ground = qGray(image.pixel(0, 0));
        qint64 ink = 0;
        QRgb lightest = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ink += std::max(0, qGray(image.pixel(x, y)) - ground);
                lightest =
                    std::max(lightest, image.pixel(x, y), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
            }
        }
        return {ink, QColor(lightest)};
    }
};

} // namespace

TEST_F(SignInScreen, NamesTheEmptyFieldAndSendsBlanksAsTyped)
{
    launch();
    Ui::pressKey(Qt::Key_Return);
    EXPECT_TRUE(Ui::shows("卡号不能为空"));
    Ui::fill("txtFldCardNo", "  ");
    Ui::pressKey(Qt::Key_Return);
    EXPECT_TRUE(Ui::shows("密码不能为空"));

    server.refuse("/user/login", 1004, "卡号或卡密错误");
    Ui::pressKey(Qt::Key_Tab);
    Ui::type("secret");
    Ui::pressKey(Qt::Key_Enter);
    ASSERT_TRUE(Ui::waitForStatus("卡号或卡密错误"));
    ASSERT_EQ(server.requests("/user/login").size(), 1);
    EXPECT_EQ(server.requests("/user/login")[0].form()["cardNum"], "  ");
    EXPECT_EQ(Ui::find<TextField>("txtFldPsw")->text(), "secret");
    EXPECT_FALSE(Ui::shows("secret"));
}

TEST_F(SignInScreen, AnEmptyFieldShowsAWhiteHintThatIsFainterThanWhatIsTyped)
{
    reachCodeRow();
    for (const char* name : {"txtFldCardNo", "txtFldVertifyCode"}) {
        SCOPED_TRACE(name);
        auto* field = Ui::find<TextField>(name);
        Ui::fill(name, "");
        PhoneWindow::shared().endEditing();
        const auto [hintInk, hintColor] = inkOf(field);
        Ui::fill(name, field->placeholderText());
        PhoneWindow::shared().endEditing();
        const auto [typedInk, typedColor] = inkOf(field);

        EXPECT_EQ(hintColor, Qt::white);
        EXPECT_GT(typedInk, hintInk);
    }
}

TEST_F(SignInScreen, ADoubleTapSignsInOnce)
{
    server.hold("/user/login");
    submitCard(DemoCards::complete);
    Ui::tap("btnTryLogin");
    server.waitForRequest("/user/login").succeed(memberData());
    Ui::find<MainTabBarController>();
    EXPECT_EQ(server.requests("/user/login").size(), 1);
}

TEST_F(SignInScreen, AServerThatTricklesHoldsTheSignInForAMinuteAtMost)
{
    server.hold("/user/login");
    launch();
    Ui::waitForReplies();
    Clock::setPaused(true);
    submitCard(DemoCards::complete);
    const Exchange request = server.waitForRequest("/user/login");
    const QList<HttpTask*> tasks = qApp->findChildren<HttpTask*>();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_LE(request.trickle(*tasks.first(), 5s, [] { return Http::pendingCount() == 0; }), 60s);
    EXPECT_TRUE(Ui::waitForStatus("网络异常"));

    Ui::tap("btnTryLogin");
    server.waitForRequest("/user/login", 2).succeed(memberData());
    Ui::find<MainTabBarController>();
}

TEST_F(SignInScreen, AReplyWithoutAMemberIsAFailedSignIn)
{
    const auto with = [](const char* key, const QJsonValue& value) {
        QJsonObject member = memberData();
        member[key] = value;
        return member;
    };
    for (const QJsonValue& data :
         {QJsonValue(), QJsonValue("text"), QJsonValue(QJsonArray{memberData()}),
          QJsonValue(QJsonObject{{"id", "1001"}}), QJsonValue(with("token", QJsonObject{{"a", 1}})),
          QJsonValue(with("token", 5)), QJsonValue(with("id", QJsonArray{1001}))}) {
        server.succeed("/user/login", data);
        submitCard(DemoCards::complete);
        Ui::waitForReplies();
        EXPECT_TRUE(Ui::shows("发生未知错误"));
        EXPECT_TRUE(Ui::screen<LoginAndRegistViewController>());
        EXPECT_EQ(Ui::find<TextField>("txtFldCardNo")->text(), DemoCards::complete.number);
        EXPECT_EQ(UserModel::shareManager().id + lastSignToken(), "");
        StatusOverlay::dismiss();
    }
}

TEST_F(SignInScreen, TheCodeGoesWithTheNextSignInAndSuccessEmptiesTheForm)
{
    reachCodeRow();
    Ui::tap("btnTryLogin");
    EXPECT_TRUE(Ui::shows("验证码不能为空"));

    server.succeed("/user/code/login", memberData());
    Ui::fill("txtFldVertifyCode", "246810");
    Ui::tap("btnTryLogin");
    EXPECT_EQ(server.waitForRequest("/user/code/login").form()["code"], "246810");
    Ui::find<MainTabBarController>();

    AppDelegate::shared()->loginOutUnexpected({});
    EXPECT_EQ(Ui::visibleWidgets([](QWidget* widget) { return qobject_cast<TextField*>(widget); }).size(), 2);
    for (auto* field : Ui::screen<LoginAndRegistViewController>()->findChildren<TextField*>()) {
        field->undo();
        EXPECT_EQ(field->text(), "");
    }
}

TEST_F(SignInScreen, AnotherCodeMayBeRequestedOnceTheCountdownIsAtZero)
{
    server.succeed("/user/code");
    reachCodeRow();
    Ui::waitForReplies();
    Ui::tap("btnGetVertifyCode");
    Ui::waitForReplies();
    EXPECT_TRUE(server.requests("/user/code").isEmpty());

    for (int second = 0; second < 120 && codeButtonTitle() != "0秒"; ++second)
        Clock::advance(1s);
    Ui::tapAt(Ui::centreOf(Ui::find("btnGetVertifyCode")));
    ASSERT_TRUE(Ui::waitForStatus("验证码已经发送"));
    EXPECT_EQ(server.requests("/user/code").at(0).form()["password"], DemoCards::complete.password);
    Clock::advance(63s);
    EXPECT_EQ(codeButtonTitle(), "57秒");
    Clock::advance(58s);
    EXPECT_EQ(codeButtonTitle(), "获取验证码");
    EXPECT_EQ(alphaOf(Ui::find("btnGetVertifyCode")), 0.5);
}

TEST_F(SignInScreen, TheLogoMakesRoomWhileAFieldIsEdited)
{
    launch();
    Ui::tap("txtFldCardNo");
    Ui::tap("txtFldPsw");
    Ui::settle();
    EXPECT_TRUE(Ui::find("txtFldPsw")->hasFocus());
    EXPECT_EQ(Ui::find("imgLogo")->y(), -21);

    Ui::tap("imgLogo");
    Ui::settle();
    EXPECT_FALSE(Ui::find("txtFldPsw")->hasFocus());
    EXPECT_EQ(Ui::find("imgLogo")->y(), 51);
}
