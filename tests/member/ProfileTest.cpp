#include "foundation/account/UserModel.h"
#include "member/profile/MineInfoViewController.h"
#include "member/profile/NameViewController.h"
#include "member/profile/TTViewController.h"
#include "platform/core/Files.h"
#include "platform/hosted/HostedPage.h"
#include "platform/image/ImageCodec.h"
#include "platform/picker/CropController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/web/WebView.h"
#include "shell/AppDelegate.h"
#include "support/AppTest.h"
#include "support/Gestures.h"
#include "support/ProfileScreen.h"
#include "support/WebPages.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace {

using namespace Gestures;
using namespace ProfileScreen;

/// Whether the avatar on the screen comes to be this picture, give or take its compression.
bool showsAvatar(const QImage& picture, const QString& view = "headerImageView")
{
    const auto mean = [](const QImage& image) {
        return image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    };
    return Ui::waitUntil([&] {
        const QColor shown = mean(Ui::find<ImageView>(view)->image());
        const QColor wanted = mean(picture);
        return std::abs(shown.red() - wanted.red()) + std::abs(shown.blue() - wanted.blue()) < 12;
    });
}

bool storedAvatarIs(const QColor& color)
{
    const QColor stored = ImageCodec::decodeFile(UserModel::imgAvatorPath()).pixelColor(0, 0);
    return std::abs(stored.red() - color.red()) + std::abs(stored.blue() - color.blue()) < 12;
}

QImage plain(const QColor& color)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

class Profile : public AppTest {
protected:
    void open(const DemoCard& card = DemoCards::complete)
    {
        usesWebEngine = false;
        signIn(card);
        openProfile();
    }
};

TEST_F(Profile, EveryEditIsThereAfterANewSignInAndForNobodyElse)
{
    const QList<IndexPath> rows{nicknameRow, sexRow, phoneRow, emailRow, qqRow, railwayRow};
    const QStringList edited{"远 & <b>山</b>", "女", "13700000009", "far@example.org", "424242", "rail+way"};
    open();
    ASSERT_TRUE(Ui::waitUntil([] { return QFile::exists(UserModel::imgAvatorPath()); }));
    Ui::screenshot("profile");
    const std::pair<IndexPath, QString> pages[] = {{avatarRow, "profile-avatar-sheet"},
                                                   {nicknameRow, "profile-nickname"},
                                                   {phoneRow, "profile-phone"},
                                                   {emailRow, "profile-email"},
                                                   {qqRow, "profile-qq"},
                                                   {railwayRow, "profile-railway-account"}};
    for (const auto& [row, name] : pages) {
        tapRow(row);
        Ui::screenshot(name);
        Ui::goBack();
    }
    for (const int index : {0, 2, 3, 4}) {
        save(rows[index], edited[index]);
        Ui::waitForScreen<MineInfoViewController>();
    }
    tapRow(sexRow);
    Ui::screenshot("profile-sex");
    Ui::tapText("女");
    Ui::waitForScreen<MineInfoViewController>();
    saveRailwayAccount("rail+way", "ticket");
    Ui::waitForScreen<MineInfoViewController>();
    EXPECT_EQ(valuesOf(rows), edited);

    table()->scrollToBottom();
    Ui::tap("logoutButton");
    Ui::screenshot("profile-sign-out");
    Ui::tapText("取消");
    signOutOfProfile();
    open(DemoCards::needsCode);
    EXPECT_EQ(valuesOf(rows), (QStringList{"晚晴", "女", "13800000002", "", "", ""}));
    EXPECT_EQ(valueOf(weChatRow), "已绑定");
    table()->scrollToRow(avatarRow);
    EXPECT_EQ(Ui::find<ImageView>("headerImageView")->imageName(), "headUser");

    signOutOfProfile();
    open();
    EXPECT_EQ(valuesOf(rows), edited);
    EXPECT_EQ(UserModel::shareManager().ttPs, "ticket");
}

TEST_F(Profile, APickedAvatarReachesTheServerAndComesBackFromThere)
{
    open();
    const QString before = UserModel::shareManager().avatar();
    pickAvatar("sunset.jpg", "profile-avatar-crop");
    ASSERT_TRUE(Ui::waitUntil([&] { return UserModel::shareManager().avatar() != before; }));
    const QString path = UserModel::imgAvatorPath();
    const QImage picked = ImageCodec::decodeFile(path);
    EXPECT_EQ(picked.width(), picked.height());
    EXPECT_TRUE(showsAvatar(picked));

    signOutOfProfile();
    ASSERT_TRUE(QFile::remove(path));
    open();
    EXPECT_TRUE(showsAvatar(picked));
}

TEST_F(Profile, AnAvatarThatTheServerTookUnheardShowsAtTheNextLook)
{
    open();
    const QString path = UserModel::imgAvatorPath();
    ASSERT_TRUE(Ui::waitUntil([&] { return !ImageCodec::decodeFile(path).isNull(); }));
    const QImage before = ImageCodec::decodeFile(path);

    // As a change whose reply was lost, or one that a web page of the programme made.
    const UserModel& member = UserModel::shareManager();
    const QJsonObject reply = sandbox.post("/1.0/user/change", {{"userId", member.id},
                                                                {"token", member.token},
                                                                {"name", member.name},
                                                                {"identityCard", member.identityCard},
                                                                {"avatar", "demo/b1.png"}});
    ASSERT_EQ(reply["success"], true);
    Ui::goBack();
    openProfile();
    EXPECT_EQ(member.avatar(), "demo/b1.png");
    ASSERT_TRUE(Ui::waitUntil([&] { return ImageCodec::decodeFile(path) != before; }));
    EXPECT_TRUE(showsAvatar(ImageCodec::decodeFile(path)));
    Ui::screenshot("profile-avatar-taken-unheard");
    Ui::goBack();
    EXPECT_TRUE(showsAvatar(ImageCodec::decodeFile(path), "avatarImageView"));
    Ui::screenshot("mine-avatar-taken-unheard");
}

TEST_F(Profile, TheCameraTakesAnAvatar)
{
    open(DemoCards::needsCode);
    tapRow(avatarRow);
    Ui::tapText("拍照");
    ASSERT_TRUE(Ui::waitUntil([] { return Ui::find("shutter")->isEnabled(); }));
    Ui::tap("shutter");
    Ui::waitForScreen<CropController>();
    Ui::tap("pickerDone");
    ASSERT_TRUE(Ui::waitUntil([] { return !UserModel::shareManager().avatar().isEmpty(); }));
    EXPECT_EQ(sandbox.record("members", DemoCards::needsCode.id).value("avatar"),
              UserModel::shareManager().avatar());
}

TEST_F(Profile, TheWeChatRowShowsABindingAsSoonAsItIsMade)
{
    signIn();
    push(new MineInfoViewController);
    Ui::waitForReplies();
    EXPECT_EQ(valueOf(weChatRow), "未绑定");
    tapRow(weChatRow);
    clickElement(Ui::find<HostedPage>()->findChild<WebView*>(), "#allow");
    EXPECT_TRUE(Ui::waitForText("已绑定"));
    EXPECT_TRUE(UserModel::shareManager().weixinBind);
}

class ProfileReplies : public ScriptedAppTest {
protected:
    void open()
    {
        signIn();
        push(new MineInfoViewController);
        Ui::waitForReplies();
    }

    /// Opens the profile of a member with a blue avatar, whose pictures folder holds "red.png".
    void openWithPictures(const QByteArray& leftOverPick = {})
    {
        ASSERT_TRUE(plain(Qt::red).save(m_pictures.filePath("red.png")));
        Settings::current().picturesFolder = m_pictures.path();
        Settings::current().uploadURL = server.url() + "/upload";
        server.succeed("/system/upToken", "up-1");
        signIn();
        ASSERT_TRUE(Files::write(UserModel::imgAvatorPath(), previousAvatar));
        if (!leftOverPick.isEmpty()) {
            ASSERT_TRUE(Files::write(UserModel::pickedAvatarPath(), leftOverPick));
        }
        push(new MineInfoViewController);
    }

    /// The member record of "/user/info" from now on names this avatar.
    void nameInTheRecord(const QString& avatar)
    {
        QJsonObject record = memberData();
        record["avatar"] = avatar;
        server.succeed("/user/info", record);
    }

    /// Picks red, which the server takes, but the reply to "/user/change" is lost.
    void pickAvatarWhoseChangeIsLost()
    {
        openWithPictures();
        server.respond("/upload", R"({"key": "i/1"})");
        server.on("/user/change", [](const Exchange& exchange) { exchange.respondRaw({}); });
        pickAvatar("red.png");
        server.waitForRequest("/user/change");
        Ui::waitForReplies();
        EXPECT_EQ(takeStatus(), "头像更新失败");
        EXPECT_TRUE(showsAvatar(plain(Qt::blue)));
        server.respond("/i/1", ImageCodec::png(plain(Qt::red)));
    }

    const QByteArray previousAvatar = ImageCodec::jpeg(plain(Qt::blue), 1);

private:
    QTemporaryDir m_pictures;
};

TEST_F(ProfileReplies, ValuesOfTheWrongTypeShowAsBlank)
{
    server.succeed("/user/info", QJsonObject{{"avatar", QJsonArray{1}},
                                             {"nickname", QJsonValue::Null},
                                             {"cardNum", QJsonObject{}},
                                             {"email", true},
                                             {"qq", 42},
                                             {"sex", "3"},
                                             {"weixinBind", 2}});
    open();
    EXPECT_THAT(valuesOf({nicknameRow, cardRow, sexRow, emailRow, qqRow, railwayRow}),
                testing::Each(QString()));
    EXPECT_EQ(valuesOf({phoneRow, weChatRow}), (QStringList{"13800000001", "未绑定"}));
}

TEST_F(ProfileReplies, TheLengthLimitRefusesTypingPastingAndComposingWhole)
{
    server.succeed("/user/info", QJsonObject{{"nickname", "0123456789abcdefXY"}});
    open();
    tapRow(nicknameRow);
    const auto* field = Ui::find<TextField>("textField");
    const auto expectRefused = [&](const QString& kept) {
        EXPECT_EQ(takeStatus(), "超出最大可输入长度");
        EXPECT_EQ(field->text(), kept);
    };
    Ui::type("Z");
    expectRefused("0123456789abcdefXY");
    for (int count = 0; count < 3; ++count)
        Ui::pressKey(Qt::Key_Backspace);
    EXPECT_EQ(takeStatus(), "");

    Ui::type("😀");
    expectRefused("0123456789abcde");
    paste("xy");
    expectRefused("0123456789abcde");
    compose("nihao", "你好");
    expectRefused("0123456789abcde");
    compose("ni", "你");
    Ui::pressKey(Qt::Key_Left, Qt::ShiftModifier);
    Ui::pressKey(Qt::Key_Left, Qt::ShiftModifier);
    paste("😀");
    EXPECT_EQ(field->text(), "0123456789abcd😀");
}

TEST_F(ProfileReplies, ARefusedSaveChangesNothingAndKeepsWhatWasTyped)
{
    open();
    save(nicknameRow, "");
    Ui::goBack();
    save(emailRow, "no-address");
    EXPECT_EQ(takeStatus(), "邮箱格式不正确");
    Ui::goBack();
    saveRailwayAccount("rail", "");
    EXPECT_EQ(takeStatus(), "请输入完整信息");
    Ui::goBack();
    EXPECT_THAT(server.requests("/user/change"), testing::IsEmpty());

    server.refuse("/user/change", 1003, "不行");
    saveRailwayAccount("rail", "way");
    ASSERT_TRUE(Ui::waitForStatus("不行"));
    EXPECT_EQ(Ui::find<TextField>("contactTextField2")->text(), "way");
    Ui::goBack();
    tapRow(sexRow);
    Ui::tapText("女");
    ASSERT_TRUE(Ui::waitForStatus("保存失败"));
    Ui::waitForScreen<MineInfoViewController>();
    EXPECT_EQ(valuesOf({sexRow, railwayRow}), (QStringList{"男", ""}));
    EXPECT_EQ(UserModel::shareManager().ttName, "");
    EXPECT_EQ(UserModel::shareManager().sex, 1);
}

TEST_F(ProfileReplies, ALateSuccessStoresWhatWasSentAndLeavesOtherScreensAlone)
{
    open();
    server.hold("/user/change");
    save(nicknameRow, "sent");
    const Exchange request = server.waitForRequest("/user/change");
    Ui::type(" and more");
    Ui::tap("saveButton");
    Ui::goBack();
    tapRow(railwayRow);
    request.succeed();
    Ui::waitForReplies();

    EXPECT_TRUE(Ui::screen<TTViewController>());
    Ui::goBack();
    EXPECT_EQ(valueOf(nicknameRow), "sent");
    EXPECT_EQ(UserModel::shareManager().nickname, "sent");
    EXPECT_EQ(request.form().keys(),
              (QStringList{"identityCard", "name", "nickname", "nonce", "phone", "sign", "token", "userId"}));
}

TEST_F(ProfileReplies, AReplyThatReachesNoCallbackDoesNotBlockTheNextSave)
{
    open();
    server.respond("/user/change", "[]");
    save(nicknameRow, "again");
    Ui::waitForReplies();
    ASSERT_TRUE(Ui::screen<NameViewController>());
    server.succeed("/user/change");
    Ui::tap("saveButton");
    Ui::waitForScreen<MineInfoViewController>();
}

TEST_F(ProfileReplies, ThePreviousAvatarComesBackWhicheverStepFails)
{
    const std::tuple<QString, QByteArray, QString> steps[] = {
        {"/system/upToken", "cut short", "头像上传失败"},
        {"/upload", "{}", "头像上传失败"},
        {"/user/change", R"({"success": false, "code": "1003"})", "头像更新失败"},
        {"/user/change", "[]", "头像更新失败"},
    };
    openWithPictures();
    for (const auto& [path, reply, status] : steps) {
        server.succeed("/system/upToken", "up-1");
        server.respond("/upload", R"({"key": "i/1"})");
        server.hold(path);
        const auto earlier = static_cast<int>(server.requests(path).size());
        pickAvatar("red.png");
        const Exchange request = server.waitForRequest(path, earlier + 1);
        EXPECT_TRUE(showsAvatar(plain(Qt::red)));

        request.respond(reply);
        Ui::waitForReplies();
        EXPECT_EQ(takeStatus(), status);
        EXPECT_TRUE(showsAvatar(plain(Qt::blue)));
        EXPECT_EQ(UserModel::shareManager().avatar(), "");
    }
}

TEST_F(ProfileReplies, APickedAvatarBecomesTheMembersOnlyOnceTheServerHasIt)
{
    // As an earlier run that was stopped during a change would have left it.
    openWithPictures(ImageCodec::jpeg(plain(Qt::green), 1));
    EXPECT_TRUE(showsAvatar(plain(Qt::blue)));

    server.respond("/upload", R"({"key": "i/1"})");
    server.hold("/user/change");
    pickAvatar("red.png");
    const Exchange change = server.waitForRequest("/user/change");
    EXPECT_TRUE(showsAvatar(plain(Qt::red)));
    const QString path = UserModel::imgAvatorPath();
    EXPECT_EQ(Files::read(path), previousAvatar);

    change.succeed();
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::shareManager().avatar(), "i/1");
    EXPECT_GT(ImageCodec::decodeFile(path).pixelColor(0, 0).red(), 200);
    EXPECT_FALSE(QFile::exists(UserModel::pickedAvatarPath()));
    EXPECT_TRUE(showsAvatar(plain(Qt::red)));
    EXPECT_TRUE(server.requests("/i/1").isEmpty()) << "The picked picture is the one that the key names";
}

TEST_F(ProfileReplies, AnAvatarChangedOnAnotherPhoneTakesThePlaceOfTheOldOneOnceItHasLoaded)
{
    server.respond("/i/1", ImageCodec::png(plain(Qt::blue)));
    nameInTheRecord("i/1");
    signIn({{"avatar", "i/1"}});
    Ui::tap("tab2");
    EXPECT_TRUE(showsAvatar(plain(Qt::blue), "avatarImageView"));

    // The new picture is not on the image host yet.
    nameInTheRecord("i/2");
    push(new MineInfoViewController);
    server.waitForRequest("/i/2");
    Ui::waitForReplies();
    EXPECT_TRUE(showsAvatar(plain(Qt::blue)));

    server.respond("/i/2", ImageCodec::png(plain(Qt::green)));
    Ui::goBack();
    EXPECT_TRUE(showsAvatar(plain(Qt::green), "avatarImageView"));
    Ui::screenshot("mine-avatar-from-another-phone");
    push(new MineInfoViewController);
    EXPECT_TRUE(showsAvatar(plain(Qt::green)));
    Ui::screenshot("profile-avatar-from-another-phone");
    EXPECT_EQ(UserModel::shareManager().avatar(), "i/2");
    EXPECT_EQ(server.requests("/i/2").size(), 2);
}

TEST_F(ProfileReplies, AnAvatarChangeWhoseReplyWasLostShowsWithTheNextMemberRecord)
{
    pickAvatarWhoseChangeIsLost();
    nameInTheRecord("i/1");
    Ui::goBack();
    push(new MineInfoViewController);
    EXPECT_TRUE(showsAvatar(plain(Qt::red)));
    EXPECT_TRUE(Ui::waitUntil([] { return storedAvatarIs(Qt::red); }));
}

TEST_F(ProfileReplies, AnAvatarChangeWhoseReplyWasLostShowsAfterTheNextSignIn)
{
    pickAvatarWhoseChangeIsLost();
    AppDelegate::shared()->loginOutUnexpected({});
    signIn({{"avatar", "i/1"}});
    push(new MineInfoViewController);
    EXPECT_TRUE(showsAvatar(plain(Qt::red)));
    EXPECT_TRUE(Ui::waitUntil([] { return storedAvatarIs(Qt::red); }));
}

TEST_F(ProfileReplies, ARecordAskedForBeforeAChangeWasAcceptedLeavesTheNewAvatar)
{
    openWithPictures();
    server.hold("/user/info");
    push(new MineInfoViewController);
    const Exchange earlier = server.waitForRequest("/user/info", 2);
    server.respond("/upload", R"({"key": "i/1"})");
    server.succeed("/user/change");
    pickAvatar("red.png");
    ASSERT_TRUE(Ui::waitUntil([] { return UserModel::shareManager().avatar() == "i/1"; }));

    QJsonObject record = memberData();
    record["avatar"] = "i/0";
    earlier.succeed(record);
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::shareManager().avatar(), "i/1");
    EXPECT_TRUE(showsAvatar(plain(Qt::red)));
    EXPECT_TRUE(server.requests("/i/0").isEmpty());
}

TEST_F(ProfileReplies, WhatWasUnderWayAtASignOutNeverReachesTheNextMember)
{
    openWithPictures();
    const QString path = UserModel::imgAvatorPath();
    server.hold("/upload");
    server.hold("/user/change");
    pickAvatar("red.png");
    const Exchange upload = server.waitForRequest("/upload");
    save(nicknameRow, "the first member's");
    const Exchange change = server.waitForRequest("/user/change");

    AppDelegate::shared()->loginOutUnexpected({});
    signIn({{"id", "1002"}, {"token", "token-2"}, {"nickname", "晚晴"}});
    change.succeed();
    upload.respond(R"({"key": "i/1"})");
    Ui::waitForReplies();
    EXPECT_EQ(UserModel::shareManager().nickname, "晚晴");
    EXPECT_EQ(server.requests("/user/change").size(), 1);
    EXPECT_EQ(Files::read(path), previousAvatar);
}

} // namespace
