#include "foundation/util/Json.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/R5Json.h"
#include "platform/core/NotificationCenter.h"
#include "support/Ui.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

QJsonValue parsed(const QString& text)
{
    return HelpCommon::dictionaryWithJsonString('[' + text + ']')[0];
}

struct Inherited {
    Q_GADGET
    Q_PROPERTY(QString inherited MEMBER inherited)

public:
    QString inherited;
};

struct Sample : Inherited {
    Q_GADGET
    Q_PROPERTY(QStringList texts MEMBER texts)
    Q_PROPERTY(QList<qint64> numbers MEMBER numbers)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QUrl link MEMBER link)

public:
    QStringList texts{"kept"};
    QList<qint64> numbers;
    double price = 7;
    QUrl link;
};

} // namespace

TEST(Json, ReadsAnyValueAsTheTypeThatIsWanted)
{
    const struct {
        const char* json;
        const char* text;
        double number;
        qint64 integer;
        bool strict;
    } cases[] = {
        {R"("12.5")", "12.5", 12.5, 12, false},
        {"-3.75", "-3.75", -3.75, -3, false},
        {"1e6", "1000000", 1e6, 1000000, true},
        {"9007199254740993", "9007199254740993", 9007199254740992.0, 9007199254740993, true},
        {"1e19", "10000000000000000000", 1e19, 0, false},
        {"true", "1", 1, 1, false},
        {R"("nan")", "nan", 0, 0, false},
        {"null", "", 0, 0, false},
        {"[1]", "", 0, 0, false},
        {R"({"a":1})", "", 0, 0, false},
    };
    for (const auto& [json, text, number, integer, strict] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Json::text(parsed(json)), text);
        EXPECT_EQ(Json::number(parsed(json)), number);
        EXPECT_EQ(Json::integer(parsed(json)), integer);
        EXPECT_EQ(Json::strictInteger(parsed(json)).has_value(), strict);
    }
}

TEST(Json, FillsRecordsAndPassesOverWhatIsNoObject)
{
    const auto butlers = Json::records<Bulter>(
        parsed(R"([{"targetId":7,"nickname":null,"type":[],"other":1}, 5, {"type":2}])"));
    EXPECT_EQ(butlers, (QList<Bulter>{{.targetId = "7"}, {.type = 2}}));
}

TEST(Bulter, TakesItsKindFromANumericStaffType)
{
    Bulter butler;
    butler.setValuesForKeys({{"staffType", "2"}, {"nickname", "小澜"}});
    EXPECT_EQ(butler, (Bulter{.nickname = "小澜"}));
    butler.setValuesForKeys({{"type", 50}, {"staffType", 2}});
    EXPECT_EQ(butler, (Bulter{.nickname = "小澜", .type = 2}));
}

TEST(R5Json, MapsAMemberAndKeepsSecretsOffTheConsole)
{
    int avatarChanges = 0;
    NotificationCenter::observe(NotificationChangeAvator, qApp, [&] { ++avatarChanges; });
    testing::internal::CaptureStdout();
    const auto member =
        R5Json::modelFromDictionary<UserModel>(parsed(R"([{}, {"id":1001,"token":"s3cret","qq":true,
        "name":null,"avatar":"a","sex":2.9,"oldPs":1,"weixinBind":"1","toUserIds":[{"targetId":"b1","type":1},7]}])"));
    const std::string console = testing::internal::GetCapturedStdout();

    ASSERT_TRUE(member);
    EXPECT_EQ((QStringList{member->id, member->token, member->qq, member->name}),
              (QStringList{"1001", "s3cret", "1", ""}));
    EXPECT_EQ(member->sex, 2);
    EXPECT_TRUE(member->oldPs);
    EXPECT_FALSE(member->weixinBind);
    EXPECT_EQ(member->toUserIds, (QList<Bulter>{{.targetId = "b1", .type = 1}, {}}));
    EXPECT_EQ(avatarChanges, 1);
    EXPECT_THAT(console, HasSubstr("key:weixinBind values:1\nkey:weixinBind values:1\n"));
    EXPECT_THAT(console, HasSubstr("key:email not have value\n"));
    EXPECT_THAT(console, Not(HasSubstr("s3cret")));
    EXPECT_EQ(HelpCommon::getObjectData(QVariant::fromValue(*member)).value("toUserIds")[0]["targetId"],
              "b1");
}

TEST(R5Json, FiltersListsAndLeavesWhatItDoesNotKnow)
{
    const auto samples = R5Json::modelsFromArray<Sample>(parsed(R"([
        {"inherited":"x","texts":["a",1,"b"],"numbers":["1",2.5,true],"price":0.1,"link":"http://a"},
        {"texts":null,"price":null}])"));
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples[0].texts, (QStringList{"a", "b"}));
    EXPECT_EQ(samples[0].numbers, (QList<qint64>{2, 1}));
    EXPECT_EQ(samples[0].price, 0.1);
    EXPECT_TRUE(samples[0].inherited.isEmpty() && samples[0].link.isEmpty());
    EXPECT_EQ(samples[1].texts, QStringList{"kept"});
    EXPECT_EQ(samples[1].price, 7);
    for (const char* json : {"null", "[]", "3", R"("text")"})
        EXPECT_FALSE(R5Json::modelFromDictionary<Sample>(parsed(json))) << json;
}

#include "JsonTest.moc"

#include <QCoreApplication>
