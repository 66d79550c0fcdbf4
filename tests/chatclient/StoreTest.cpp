#include "foundation/account/UserModel.h"
#include "foundation/util/databaseGet.h"
#include "platform/core/Files.h"
#include "support/ChatClientTest.h"
#include "support/FullDisk.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ChatStore = ChatClientTest;

TEST_F(ChatStore, AFullDiskDelaysMessagesButLosesNone)
{
    connectClient();
    EXPECT_THAT(textsUpToNow(), IsEmpty());
    {
        const FullDisk full;
        staff.send(staff.text("一") + staff.text("二"));
        EXPECT_EQ(send(TextContent("存不下")), ChatError::StoreFailed);
        staff.say("三");
        EXPECT_THAT(announced, IsEmpty());
    }
    Clock::advance(3s);
    EXPECT_THAT(textsUpToNow(), ElementsAre("一", "二", "三"));
    {
        const FullDisk full;
        staff.say("退出之前");
        EXPECT_EQ(connectClient(), "connected as 1001");
        client.logout();
    }
    connectClient();
    EXPECT_THAT(textsUpToNow(), ElementsAre("退出之前"));
    EXPECT_THAT(staff.received(), IsEmpty());
}

TEST_F(ChatStore, ADamagedStoreIsSetAsideAndFilledAgainFromTheServer)
{
    connectClient();
    send(TextContent("问"));
    staff.say("答");
    ASSERT_TRUE(Ui::waitUntil([this] { return announced.size() == 1; }));

    const auto wreckWholly = [](QByteArray& file) { file.fill('x'); };
    const auto wreckTheMessages = [](QByteArray& file) { file.replace(4096, 4096, QByteArray(4096, 'x')); };
    for (const auto wreck : {+wreckTheMessages, +wreckWholly}) {
        client.logout();
        QByteArray file = *Files::read(storePath());
        wreck(file);
        ASSERT_TRUE(Files::write(storePath(), file));

        connectClient();
        QList<ChatMessage> stored;
        ASSERT_TRUE(Ui::waitUntil([&] { return (stored = client.latestMessages("b1", 10)).size() == 2; }));
        EXPECT_EQ(textOf(stored[1]) + textOf(stored[0]), "问答");
        EXPECT_TRUE(stored[1].isOutgoing());
        EXPECT_GT(stored[1].messageId, announced[0].messageId) << "Files named after old ids are not reused";
    }
    EXPECT_TRUE(QFile::exists(storePath() + ".damaged") && QFile::exists(storePath() + ".damaged2"));
}

TEST_F(ChatStore, AnArchivePositionThatHasExpiredLosesAndRepeatsNothing)
{
    connectClient();
    EXPECT_THAT(textsUpToNow(), IsEmpty());
    client.logout();
    ASSERT_TRUE(Sqlite(storePath()).run("UPDATE ARCHIVE_POSITION SET archive_id = 'expired'"));
    staff.say("新的");
    connectClient();
    EXPECT_THAT(textsUpToNow(), ElementsAre("新的"));
}

TEST(StoreFile, OfAnEarlierVersionKeepsWhatItHeldAndCountsAsMadeWhenThisOneFirstOpensIt)
{
    const QString path = Files::documents() + "/storage";
    MessageStore store;
    store.open(path);
    StoredMessage stored{{.targetId = "b1", .senderUserId = "b1"}, "uid", "text", "{}"};
    store.add(stored);
    store.setArchivePosition("a7");
    store.setPastEnd("a9");
    store.close();
    ASSERT_TRUE(Sqlite(path).run("DROP TABLE STORE_MADE"));

    const QDateTime opened = Clock::now();
    store.open(path);
    const QDateTime made = store.madeAt();
    EXPECT_LE(std::abs(opened.msecsTo(made)), 1000);
    store.close();
    Clock::advance(1h);
    store.open(path);
    EXPECT_EQ(store.madeAt(), made) << "It is made once";
    EXPECT_EQ(store.latest("b1", 10).size(), 1);
    EXPECT_EQ(store.archivePosition() + store.pastEnd(), "a7a9");
    EXPECT_FALSE(store.hasCaughtUp());
}

TEST(StoreReader, PutsTheTemplateInPlaceAndReadsRowAfterRow)
{
    Settings::current().RCIMAppKey = "key";
    UserModel::shareManager().idMine = "../../1001";
    const databaseGet reader;
    const QString path = reader.pathnameofDb();
    EXPECT_EQ(QDir::cleanPath(path + "/../.."), Files::documents() + "/key");

    PhoneWindow::shared().show();
    EXPECT_EQ(reader.getR2("SELECT 1", {}, {0}), std::nullopt);
    EXPECT_TRUE(Ui::waitForStatus("未知错误，请检查网络或重新安装"));

    QDir().mkpath(QFileInfo(path).path());
    const QString insert = "INSERT INTO RCT_MESSAGE (id, target_id, sender_id, content) VALUES (?, ?, '', ?)";
    const QByteArray bytes("\0\xff", 2);
    EXPECT_EQ(reader.getR1(insert, {"5000000000", "b'1\""}), 2);
    EXPECT_EQ(reader.getR3(insert, {7, "管家", bytes}, {1, 1, 0}), 2);
    EXPECT_EQ(reader.getR1(insert, {"7", "twice"}), 0);
    EXPECT_EQ(reader.getR2("SELECT id, target_id, content FROM RCT_MESSAGE WHERE id<? ORDER BY id DESC",
                           {"9223372036854775807"}, {0, 1, 2}),
              (QVariantList{5'000'000'000LL, "b'1\"", QByteArray(), 7, "管家", bytes}));
    EXPECT_EQ(reader.getR2("SELECT id FROM NOWHERE", {}, {0}), QVariantList());

    // The client can take over a store that began as the template.
    MessageStore store;
    store.open(path);
    StoredMessage stored{{.targetId = "b1", .senderUserId = "b1"}, "uid", "text", "{}"};
    EXPECT_EQ(store.add(stored), MessageStore::Outcome::Added);

    UserModel::shareManager().idMine = "someone else";
    EXPECT_EQ(reader.getR2("SELECT 1", {}, {0}), QVariantList());
    EXPECT_EQ(reader.getR1("SELECT 1", {}), -1);
}

} // namespace
