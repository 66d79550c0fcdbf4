#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "member/binding/BindEssentialViewController.h"
#include "member/binding/BindFailViewController.h"
#include "member/binding/BindPasswordVC.h"
#include "member/binding/BindSuccessViewController.h"
#include "member/binding/PasswordViewController.h"
#include "member/profile/MineInfoViewController.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/TextField.h"
#include "support/ChatTest.h"
#include "support/Gestures.h"
#include "support/ProfileScreen.h"
#include "support/WebPages.h"

#include <gmock/gmock.h>

namespace {

using namespace Gestures;
using namespace ProfileScreen;

const QString identityNumber = "000000199001010044";
const QStringList holderFields{"nameTextField", "idenTextField", "phoneTextField", "psNewTextField",
                               "queryTextField"};
const QStringList passwordFields{"contactTextField", "contactTextField2", "contactTextField3"};

struct Case {
    QStringList entries;
    QString status;
};

void fillAll(const QStringList& fields, const QStringList& entries)
{
    for (qsizetype index = 0; index < fields.size(); ++index)
        Ui::fill(fields[index], entries.value(index));
}

/// Tab walks through the form, which moves up under the member's finger.
void submitHolder(const QStringList& entries)
{
    PhoneWindow::shared().endEditing();
    for (qsizetype index = 0; index < holderFields.size(); ++index) {
        Ui::pressKey(Qt::Key_Tab);
        Ui::pressKey(Qt::Key_Backspace);
        Ui::type(entries.value(index));
    }
    Ui::tap("sureButton");
}

using Binding = ChatTest;

TEST_F(Binding, LeadsAnUnboundCardThroughAFailureToAGreetingOfItsOwn)
{
    usesWebEngine = true; // The privileges card shows the level that the binding gave.
    signIn(DemoCards::unbound);
    Ui::waitForScreen<BindEssentialViewController>();
    Ui::screenshot("binding-form");
    Ui::goBack();
    ASSERT_TRUE(Ui::screen<BindEssentialViewController>());

    submitHolder({"何以安", "123", "13900000003", "a+b &c=卡密", "a+b &c=卡密"});
    Ui::waitForScreen<BindFailViewController>();
    EXPECT_EQ(takeStatus(), "身份证号码应为18位");
    Ui::screenshot("binding-failed");
    EXPECT_EQ(UserModel::shareManager().name, "");
    Ui::tapText("立即修改");

    Ui::waitForScreen<BindEssentialViewController>();
    Ui::fill("idenTextField", identityNumber);
    Ui::screenshot("binding-form-filled");
    Ui::tap("sureButton");
    Ui::waitForScreen<BindSuccessViewController>();
    EXPECT_TRUE(Ui::shows("成为澜星锦册白金会员!"));
    Ui::screenshot("binding-succeeded");
    EXPECT_EQ(sandbox.record("members", DemoCards::unbound.id).value("password"), "a+b &c=卡密");

    Ui::tapText("立即体验");
    Ui::settle();
    EXPECT_EQ(PhoneWindow::shared().screens().size(), 1);
    EXPECT_TRUE(waitForPageText(visibleWebView(), "白金会员"));
    openChat();
    sendText("你好");
    expectTranscript({"何以安您好，欢迎加入澜星锦册。我是您的专属管家，随时听候吩咐。", ">你好"});
    Ui::screenshot("binding-greeting");

    // The next member on this device has the same butler, and sees neither message.
    Ui::tap("memberAvatar");
    Ui::waitForScreen<MineInfoViewController>();
    signOutOfProfile();
    signIn(DemoCards::complete);
    openChat();
    staff.say("欢迎回来");
    expectTranscript({"欢迎回来"});
}

TEST_F(Binding, AnInitialPasswordMustBeChangedAndThenNoLongerSignsIn)
{
    DemoCard card = DemoCards::initialPassword;
    signIn(card);
    Ui::waitForScreen<BindPasswordVC>();
    Ui::goBack();
    fillAll(passwordFields, {"mistaken", "new secret", "new secret"});
    Ui::screenshot("password-initial");
    Ui::tap("saveButton");
    ASSERT_TRUE(Ui::waitForStatus("旧卡密错误"));
    ASSERT_TRUE(Ui::screen<BindPasswordVC>());

    Ui::fill("contactTextField", card.password);
    Ui::tap("saveButton");
    Ui::waitForReplies();
    ASSERT_EQ(PhoneWindow::shared().screens().size(), 1);

    push(new MineInfoViewController);
    signOutOfProfile();
    submitCard(card);
    ASSERT_TRUE(Ui::waitForStatus("卡号或卡密错误"));
    card.password = "new secret";
    signIn(card);
    EXPECT_EQ(PhoneWindow::shared().screens().size(), 1);
}

class BindingForms : public ScriptedAppTest {
protected:
    void showHolderForm()
    {
        signIn({{"name", ""}});
        push(new BindEssentialViewController);
    }
};

TEST_F(BindingForms, TheHolderFormReportsItsFirstFault)
{
    showHolderForm();
    const QString phone = "13900000003";
    const QString tooLong(21, 'x');
    const Case cases[] = {
        {{}, "姓名不能为空"},
        {{"  "}, "身份证号码不能为空"},
        {{"何", "1"}, "手机号码不能为空"},
        {{"何", "1", "12345"}, "号码格式不正确"},
        {{"何", "1", phone}, "新卡密不能为空"},
        {{"何", "1", phone, "123456"}, "确认新卡密不能为空"},
        {{"何", "1", phone, "12345", "54321"}, "两次新卡密输入不一致"},
        {{"何", "1", phone, "12345", "12345"}, "新卡密长度6-20位"},
        {{"何", "1", phone, tooLong, tooLong}, "新卡密长度6-20位"},
    };
    for (const Case& each : cases) {
        submitHolder(each.entries);
        EXPECT_EQ(takeStatus(), each.status);
    }
    EXPECT_THAT(server.requests("/user/change"), testing::IsEmpty());
}

TEST_F(BindingForms, KeepsWhatWasSentWhateverTheReplyAndTheFieldsHoldByThen)
{
    showHolderForm();
    UserDefaults::setValue(DefaultsKey::helloWords, "an earlier member's greeting");
    server.hold("/user/change");
    const QString longest(20, 'x');
    submitHolder({"何以安", identityNumber, "13900000003", longest, longest});
    const Exchange request = server.waitForRequest("/user/change");
    submitHolder({"别人", "1", "13900000009", "123456", "123456"});
    request.succeed(QJsonObject{{"msg", QJsonValue::Null}, {"membership", 7}});

    Ui::waitForScreen<BindSuccessViewController>();
    const UserModel& member = UserModel::shareManager();
    EXPECT_THAT((QStringList{member.name, member.identityCard, member.phone}),
                testing::ElementsAre("何以安", identityNumber, "13900000003"));
    EXPECT_TRUE(Ui::shows("成为澜星锦册!"));
    EXPECT_FALSE(UserDefaults::value(DefaultsKey::helloWords).isValid());
    EXPECT_EQ(server.requests("/user/change").size(), 1);
}

TEST_F(BindingForms, ThePasswordFormReportsItsFirstFault)
{
    signIn();
    push(new PasswordViewController);
    Ui::screenshot("password-change");
    const Case cases[] = {
        {{"", "123456", "123456"}, "请输入完整信息"},
        {{"old", "123456", ""}, "请输入完整信息"},
        {{"old", "12345", "123456"}, "新卡密两次输入不一致"},
        {{"old", "12345", "12345"}, "新卡密长度6-20位"},
        {{"123456", "123456", "123456"}, "新卡密与旧卡密一致,\n请重新修改"},
    };
    for (const Case& each : cases) {
        fillAll(passwordFields, each.entries);
        Ui::tap("saveButton");
        EXPECT_EQ(takeStatus(), each.status);
    }
    EXPECT_THAT(server.requests("/user/change/ps"), testing::IsEmpty());

    // A secure field has no undo of its own, and must refuse an overlong change all the same.
    Ui::pressKey(Qt::Key_Left, Qt::ShiftModifier);
    paste(QString(16, 'x'));
    EXPECT_EQ(takeStatus(), "超出最大可输入长度");
    EXPECT_EQ(Ui::find<TextField>("contactTextField3")->text(), "123456");

    Ui::goBack();
    EXPECT_FALSE(Ui::screen<PasswordViewController>());
}

} // namespace
