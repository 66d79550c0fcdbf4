#include "support/SandboxProcess.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace {

QString codeOf(const QJsonObject& reply)
{
    return reply["code"].toString();
}

TEST(SandboxSignIn, RefusesAWrongSignaturePasswordOrToken)
{
    SandboxProcess sandbox;
    const DemoCard& card = DemoCards::complete;
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/login",
                                  {{"cardNum", card.number}, {"password", card.password}, {"sign", "0"}})),
              "1001");
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/login", {{"cardNum", card.number}, {"password", "a+b &c=卡"}})),
              "1004");
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/info", {{"userId", card.id}, {"token", ""}})), "1013");

    const auto earlier = sandbox.signIn(card);
    auto session = sandbox.signIn(card);
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/info", earlier)), "1013");
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/info", {{"userId", "1002"}, {"token", session["token"]}})),
              "1013");
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/logout", session)), "0");
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/info", session)), "1013");
}

TEST(SandboxSignIn, ThePrintedCodeSignsInOnce)
{
    SandboxProcess sandbox;
    SandboxProcess::Fields card{{"cardNum", DemoCards::needsCode.number},
                                {"password", DemoCards::needsCode.password}};
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/login", card)), "1022");
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/code/login", card)), "1003");

    sandbox.post("/1.0/user/code", card);
    card["code"] = sandbox.lastCode();
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/code/login", card)), "0");
    EXPECT_EQ(codeOf(sandbox.post("/1.0/user/code/login", card)), "1003");
}

TEST(SandboxSignIn, ASessionSurvivesARestart)
{
    SandboxProcess sandbox;
    EXPECT_TRUE(sandbox.output().contains(DemoCards::unbound.number + "  " + DemoCards::unbound.password));
    const auto session = sandbox.signIn(DemoCards::complete);
    EXPECT_EQ(sandbox.stop(), 0);
    EXPECT_FALSE(QFile::exists(sandbox.configFile()));

    sandbox.start();
    const QJsonObject member = sandbox.post("/1.0/user/token/login", session).value("data").toObject();
    EXPECT_EQ(member["token"], session["token"]);
    EXPECT_EQ(member["toUserIds"][1]["targetId"], "m1");
    EXPECT_FALSE(member.contains("password"));
}

} // namespace
