#include "ChatVc/ChatViewController.h"
#include "ChatVc/View/ChatCell.h"
#include "foundation/account/UserModel.h"
#include "foundation/util/SharedValues.h"
#include "platform/chat/MessagingClient.h"
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "platform/image/ImageCodec.h"
#include "platform/store/Sqlite.h"
#include "support/ChatTest.h"
#include "support/FullDisk.h"
#include "support/ProfileScreen.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Survival : public ChatTest {
protected:
    static void acknowledgeWarning()
    {
        ASSERT_TRUE(Ui::waitForText("无法保存数据"));
        Ui::tapText("知道了");
    }

    QStringList textsThatStaffReceived()
    {
        QStringList texts;
        for (const Staff::Received& message : staff.received())
            texts << message.content["text"].toString();
        return texts;
    }

    QString storePath() const
    {
        return MessagingClient::storePath(sandbox.settings().RCIMAppKey, DemoCards::complete.id);
    }
};

TEST_F(Survival, OnAFullDiskNothingLooksSentAndNothingReceivedIsLost)
{
    openChat();
    sendText("早");
    expectTranscript({">早"});
    {
        const FullDisk full;
        staff.say("早安");
        staff.sendContent("image", {{"key", "demo/lake-view.png"}});
        acknowledgeWarning();

        sendText("存不下");
        sendPhoto("lake.jpg");
        EXPECT_TRUE(Ui::waitForStatus(cannotSaveText));
        StatusOverlay::showInfo("…");
        speakFor(2s);
        EXPECT_TRUE(Ui::waitForStatus(cannotSaveText));
        EXPECT_THAT(transcript(), ElementsAre(">早", ">存不下!"));
    }
    expectTranscript({">早", ">存不下!", "早安", "[picture]"});
    Ui::tap(cell(1).findChild<QWidget*>("resendButton"));
    expectTranscript({">早", "早安", "[picture]", ">存不下"});
    waitForStaff(2);
    EXPECT_THAT(textsThatStaffReceived(), ElementsAre("早", "存不下"));
}

TEST_F(Survival, AMessageUnderWayWhenTheDiskFillsStillGetsItsResult)
{
    openChat();
    chat().sendMsg("在路上"); // Not by a key, whose events could let the confirmation in.
    const FullDisk full;
    acknowledgeWarning();
    closeChat();
    openChat();
    expectTranscript({">在路上"});
}

TEST_F(Survival, AFirstStartOnAFullDiskSignsInAndCatchesUpLater)
{
    {
        const FullDisk full;
        launch();
        acknowledgeWarning();
        signIn();
        staff.say("欢迎");
        openChat();
        sendText("你好");
        expectTranscript({">你好!"});
    }
    expectTranscript({">你好!", "欢迎"});
    closeChat();
    openChat();
    EXPECT_THAT(transcript(), ElementsAre("欢迎", ">你好!"));

    closeChat();
    ProfileScreen::openProfile();
    ProfileScreen::signOutOfProfile();
    signIn(DemoCards::needsCode);
    openChat();
    EXPECT_THAT(transcript(), testing::IsEmpty());
}

TEST_F(Survival, AStoreWhoseDamageOnlyTheHistoryMeetsIsFilledAgain)
{
    openChat();
    staff.say("昨天的话");
    expectTranscript({"昨天的话"});
    closeChat();
    ProfileScreen::openProfile();
    ProfileScreen::signOutOfProfile();

    qint64 offset = 0;
    {
        Sqlite store(storePath());
        auto page = store.query(R"(SELECT (rootpage - 1) * page_size FROM sqlite_master, pragma_page_size
                                   WHERE name = 'MESSAGE_BY_TARGET')");
        ASSERT_TRUE(page.nextRow());
        offset = page.integer(0);
    }
    const QByteArray damaged = Files::read(storePath())->replace(offset, 64, QByteArray(64, 'x'));
    ASSERT_TRUE(Files::write(storePath(), damaged));

    openChat();
    expectTranscript({"昨天的话"});
    EXPECT_TRUE(QFile::exists(storePath() + ".damaged"));
}

struct Damage {
    const char* name;
    QMap<QString, QByteArray> files; ///< By their paths in the data folder.
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

const QString defaultsFile = "Preferences.plist";
const QString secretsFile = "Secrets.plist";
const QString emojiFile = "Documents/emoji.plist";
const QString butlersFile = "Documents/MbulterList.plist";
const QString avatarFile = "Documents/msg/image/1001headUser";

Damage inEveryFile(const char* name, const QByteArray& content)
{
    Damage damage{name, {}};
    for (const QString& path : {defaultsFile, secretsFile, emojiFile, butlersFile, avatarFile})
        damage.files[path] = content;
    return damage;
}

Damage inBothLists(const char* name, const QVariant& emoji, const QVariant& types)
{
    return {name,
            {{emojiFile, PropertyList::serialise(QVariantMap{{"emoji", emoji}})},
             {butlersFile, PropertyList::serialise(QVariantMap{{"types", types}})}}};
}

class DamagedFiles : public ChatTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, AreSetAsideAndTheMemberGoesOn)
{
    const QDir home(Files::home());
    for (const auto& [path, content] : GetParam().files.asKeyValueRange())
        ASSERT_TRUE(Files::write(home.filePath(path), content));

    openChat();
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("😍");
    Ui::tap("btnOfSend");
    expectTranscript({">😍"});
    closeChat();
    ProfileScreen::openProfile();
    EXPECT_TRUE(Ui::waitUntil([] { return !ImageCodec::sizeOfFile(UserModel::imgAvatorPath()).isEmpty(); }));

    for (const auto& [path, content] : GetParam().files.asKeyValueRange())
        EXPECT_EQ(Files::read(home.filePath(path + ".damaged")), content) << path.toStdString();
    EXPECT_EQ(PropertyList::read(home.filePath(defaultsFile))["QX_LastTimeLoginInUserId"], "1001");
    EXPECT_EQ(PropertyList::read(home.filePath(secretsFile))["UD_LastTimeSignToken"],
              UserModel::shareManager().token);
    EXPECT_EQ(PropertyList::read(home.filePath(emojiFile))["emoji"].toStringList().value(0), "😍");
    EXPECT_EQ(PropertyList::read(home.filePath(butlersFile))["types"].toMap().value("b1"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Survival, DamagedFiles,
    testing::Values(inEveryFile("Garbage", "bplist00" + QByteArray(200, '\xff')),
                    inEveryFile("CutShort", "<plist><dict><key>types</key><dict><key>b"),
                    inEveryFile("NoDictionary", PropertyList::serialise(QStringList{"a", "b"})),
                    inBothLists("WrongContainers", QVariantMap{{"0", "😀"}}, QStringList{"b1"}),
                    inBothLists("WrongItems", QVariantList{"😀", 7}, QVariantMap{{"b1", "one"}})));

} // namespace
