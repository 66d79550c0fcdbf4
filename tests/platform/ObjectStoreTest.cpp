#include "platform/net/ObjectStore.h"

#include "platform/core/Settings.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct ObjectStoreTest : testing::Test {
    ObjectStoreTest() { Settings::current().uploadURL = server.url() + "/upload"; }

    ObjectStore::Result put(const QString& token)
    {
        std::optional<ObjectStore::Result> result;
        ObjectStore::put(data, "i/1", token, {qApp, [&](const ObjectStore::Result& end) { result = end; }},
                         {qApp, [&](float fraction) { fractions.push_back(fraction); }});
        EXPECT_FALSE(result) << "The answer must come later";
        EXPECT_TRUE(Ui::waitUntil([&] { return result.has_value(); }));
        return result.value_or(ObjectStore::Result());
    }

    const QByteArray data = QByteArray::fromHex("000d0a2d2dff").repeated(1000);
    ScriptedServer server;
    std::vector<float> fractions;
};

} // namespace

TEST_F(ObjectStoreTest, PostsTokenKeyAndFileAndReportsTheStoredKey)
{
    server.respond("/upload", R"({"key":"i/stored"})");

    EXPECT_EQ(put("secret").key, "i/stored");

    const QByteArray body = server.waitForRequest("/upload").body;
    EXPECT_THAT(body.toStdString(), HasSubstr("name=\"token\"\r\n\r\nsecret\r\n--"));
    EXPECT_THAT(body.toStdString(), HasSubstr("name=\"key\"\r\n\r\ni/1\r\n--"));
    EXPECT_TRUE(body.contains("\r\n\r\n" + data + "\r\n--"));
    ASSERT_GE(fractions.size(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_EQ(fractions.back(), 1);
}

TEST_F(ObjectStoreTest, AnythingButAStoredKeyIsAFailureThatNeverReachesFullProgress)
{
    const std::pair<QByteArray, int> replies[] = {{R"({"key":"i/1"})", 401}, {"{}", 200}, {"<html>", 200}};
    for (const auto& [body, status] : replies) {
        server.respond("/upload", body, status);
        const ObjectStore::Result result = put("secret");
        EXPECT_FALSE(result.ok()) << body.data();
        EXPECT_EQ(result.status, status);
    }
    EXPECT_FALSE(put("").ok());
    EXPECT_THAT(fractions, testing::Each(testing::Lt(1)));
}
