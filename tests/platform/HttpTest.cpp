#include "platform/net/Http.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <gtest/gtest.h>

namespace {

class HttpTest : public testing::Test {
protected:
    HttpRequest post() const { return Http::formRequest("POST", server.url() + "/pay", {{"amount", "1.0"}}); }

    const HttpTask* send(const HttpRequest& request)
    {
        reply.reset();
        return Http::send(request, {&server, [this](const HttpReply& answer) { reply = answer; }});
    }

    HttpReply outcome()
    {
        EXPECT_TRUE(Ui::waitUntil([this] { return reply.has_value(); }));
        return reply.value_or(HttpReply());
    }

    ScriptedServer server;
    std::optional<HttpReply> reply;
};

TEST_F(HttpTest, AFormEscapesEverythingThatCouldChangeItsMeaning)
{
    server.respond("/pay", "done");
    const QMap<QString, QString> form{{"a b", "+&=% 密/?"}};
    for (const char* method : {"GET", "POST"}) {
        send(Http::formRequest(method, server.url() + "/pay", form));
        EXPECT_EQ(outcome().body, "done");
        const Exchange received = server.requests().last();
        EXPECT_EQ(received.method, method);
        EXPECT_EQ(received.query + received.body, "a%20b=%2B%26%3D%25%20%E5%AF%86/?");
    }
}

TEST_F(HttpTest, APostIsNotSentAgainWhenTheConnectionClosesBeforeTheReply)
{
    server.on("/pay", [](const Exchange& exchange) { exchange.respondRaw({}); });
    send(post());
    EXPECT_FALSE(outcome().ok());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(HttpTest, OnlyAGetFollowsARedirectAndOnlyWithinItsOrigin)
{
    ScriptedServer elsewhere;
    elsewhere.respond("/moved", "elsewhere");
    server.respond("/moved", "here");
    const struct {
        QByteArray method;
        QByteArray status;
        QString target;
        std::optional<QByteArray> body;
    } cases[] = {
        {"GET", "302", "/moved", "here"},
        {"GET", "301", server.url() + "/moved", "here"},
        {"GET", "302", elsewhere.url() + "/moved", std::nullopt},
        {"GET", "307", "https:" + server.url().mid(5) + "/moved", std::nullopt},
        {"POST", "302", "/moved", std::nullopt},
        {"POST", "307", "/moved", std::nullopt},
        {"POST", "302", elsewhere.url() + "/moved", std::nullopt},
    };
    for (const auto& [method, status, target, body] : cases) {
        SCOPED_TRACE((method + " " + status + " " + target).toStdString());
        server.on("/pay", [status = status, target = target](const Exchange& exchange) {
            exchange.respondRaw("HTTP/1.1 " + status + " Moved\r\nLocation: " + target.toUtf8()
                                + "\r\nContent-Length: 0\r\n\r\n");
        });
        send(Http::formRequest(method, server.url() + "/pay", {{"amount", "1.0"}}));
        const HttpReply answer = outcome();
        EXPECT_EQ(answer.body, body);
        EXPECT_EQ(answer.error.isEmpty(), body.has_value());
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());
    EXPECT_EQ(server.requests("/moved").size(), 2);
}

TEST_F(HttpTest, ANotModifiedIsAnAnswerWithItsHeaders)
{
    server.on("/tile", [](const Exchange& exchange) {
        exchange.respondRaw("HTTP/1.1 304 Not Modified\r\nCache-Control: max-age=60\r\nETag: \"v2\"\r\n\r\n");
    });
    send({.url = server.url() + "/tile", .headers = {{"If-None-Match", "\"v1\""}}});
    const HttpReply answer = outcome();
    EXPECT_EQ(answer.status, 304);
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.header("cache-control"), "max-age=60");
    EXPECT_EQ(answer.header("ETag"), "\"v2\"");
}

TEST_F(HttpTest, ASilentServerTimesOut)
{
    server.hold("/pay");
    send(post());
    server.waitForRequest("/pay");
    EXPECT_TRUE(Ui::waitUntil([this] {
        Clock::advance(31s);
        return reply.has_value();
    }));
    EXPECT_EQ(outcome().status, 0);
}

TEST_F(HttpTest, AServerThatTricklesIsGivenUpWithinAMinute)
{
    Clock::setPaused(true);
    server.hold("/pay");
    const HttpTask* task = send(post());
    const auto ended = [this] { return reply.has_value(); };
    EXPECT_LE(server.waitForRequest("/pay").trickle(*task, 5s, ended), 60s);
    EXPECT_EQ(outcome().status, 0);
    EXPECT_FALSE(reply->body);
}

TEST_F(HttpTest, ABodyThatIsCutShortOrTooLongIsNoBody)
{
    server.on("/pay", [](const Exchange& exchange) {
        exchange.respondRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"success\":true}");
    });
    send(post());
    EXPECT_FALSE(outcome().body);

    server.respond("/large", QByteArray(2000, 'x'));
    send({.url = server.url() + "/large", .sizeLimit = 1000});
    EXPECT_FALSE(outcome().body);
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched)
{
    send({.url = QUrl::fromLocalFile("/etc/passwd")});
    EXPECT_FALSE(outcome().body);
}

} // namespace
