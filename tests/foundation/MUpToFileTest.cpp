#include "foundation/api/MUpToFile.h"

#include "foundation/api/ZQConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Settings.h"
#include "platform/core/UserDefaults.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

class MUpToFileTest : public testing::Test {
protected:
    MUpToFileTest()
    {
        Settings::current().baseURL = server.url();
        Settings::current().uploadURL = server.url() + "/upload";
        server.succeed("/system/upToken", "up-1");
        server.respond("/upload", R"({"key":"stored"})");
    }

    /// The stored key, "not stored", or "no token".
    QString upload()
    {
        QString outcome;
        const auto ended = [&](const ObjectStore::Result& result) {
            outcome = result.ok() ? result.key : "not stored";
        };
        MUpToFile::upToFile({qApp, [this](int percent) { percents << percent; }}, QByteArray(300'000, 'x'),
                            {qApp, ended}, {qApp, [&] { outcome = "no token"; }});
        EXPECT_TRUE(Ui::waitUntil([&] { return !outcome.isEmpty(); }));
        return outcome;
    }

    qsizetype tokenRequests() const { return server.requests("/system/upToken").size(); }

    ScriptedServer server;
    QList<int> percents;
};

TEST_F(MUpToFileTest, KeepsTheTokenForADay)
{
    Clock::setPaused(true);
    EXPECT_EQ(upload(), "stored");
    EXPECT_TRUE(server.requests("/upload").first().body.contains("up-1"));
    EXPECT_EQ(percents.last(), 100);
    EXPECT_EQ(std::ranges::adjacent_find(percents, std::greater_equal()), percents.end());

    Clock::setNow(Clock::now().addSecs(86398));
    EXPECT_EQ(upload(), "stored");
    EXPECT_EQ(tokenRequests(), 1);

    Clock::setNow(Clock::now().addSecs(2));
    EXPECT_EQ(upload(), "stored");
    EXPECT_EQ(tokenRequests(), 2);
}

TEST_F(MUpToFileTest, FetchesATokenWhenTheCacheIsIncomplete)
{
    upload();
    UserDefaults::remove(DefaultsKey::upToken);
    upload();
    UserDefaults::setValue(DefaultsKey::upTokenTime, "tomorrow");
    upload();
    EXPECT_EQ(tokenRequests(), 3);
}

TEST_F(MUpToFileTest, FailsWithoutATokenAndUploadsNothing)
{
    server.succeed("/system/upToken", 7);
    EXPECT_EQ(upload(), "no token");
    EXPECT_TRUE(Ui::waitForStatus("发生未知错误"));

    server.respond("/system/upToken", "[]");
    EXPECT_EQ(upload(), "no token");

    UserDefaults::setValue(DefaultsKey::upTokenTime, "2001-01-01 00:00:00");
    server.refuse("/system/upToken", 1500);
    EXPECT_EQ(upload(), "no token");
    EXPECT_FALSE(UserDefaults::value(DefaultsKey::upTokenTime).isValid());
    EXPECT_TRUE(server.requests("/upload").isEmpty());
}

TEST_F(MUpToFileTest, ReportsARefusedUploadAndKeepsTheToken)
{
    server.respond("/upload", "{}", 401);
    EXPECT_EQ(upload(), "not stored");
    EXPECT_EQ(MUpToFile::isNeedRequestToGetUptoken(), "up-1");
}

TEST_F(MUpToFileTest, DatesItsKeysInShanghai)
{
    Clock::setNow(QDateTime::fromString("2016-03-04T23:30:00Z", Qt::ISODate));
    EXPECT_THAT(MUpToFile::getFileName().toStdString(), testing::MatchesRegex("i/2016/3/5/[0-9a-f]{32}"));
    EXPECT_NE(MUpToFile::getFileName(), MUpToFile::getFileName());
}
