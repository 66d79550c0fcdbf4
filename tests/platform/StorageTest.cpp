#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/core/UserDefaults.h"
#include "support/Ui.h"

#include <QFileInfo>

#include <gmock/gmock.h>

namespace {

QString writtenFile(const QString& name, const QByteArray& content)
{
    QString path = Files::home() + '/' + name;
    EXPECT_TRUE(Files::write(path, content));
    return path;
}

TEST(UserDefaults, ValuesKeepTheirTypesAndSecretsStayOutOfTheFile)
{
    UserDefaults::load({"token"}, {});
    UserDefaults::setValue("count", -3);
    UserDefaults::setValue("digits", "3");
    UserDefaults::setValue("flag", false);
    UserDefaults::setValue("token", "hush <&>");

    UserDefaults::load({"token"}, {});

    EXPECT_EQ(UserDefaults::integer("count"), -3);
    EXPECT_EQ(UserDefaults::integer("digits"), 0);
    EXPECT_EQ(UserDefaults::value("flag").typeId(), QMetaType::Bool);
    EXPECT_EQ(UserDefaults::text("token"), "hush <&>");
    EXPECT_FALSE(Files::read(Files::home() + "/Preferences.plist")->contains("hush"));
    EXPECT_FALSE(QFileInfo(Files::home() + "/Secrets.plist").permission(QFile::ReadOther));

    UserDefaults::remove("token");
    UserDefaults::load({"token"}, {});
    EXPECT_FALSE(UserDefaults::value("token").isValid());
}

TEST(UserDefaults, ADamagedFileIsSetAsideAndAFreshOneStarts)
{
    const QString path = writtenFile("Preferences.plist", "<plist><dict><key>cut");
    UserDefaults::load({}, {});
    UserDefaults::setValue("name", "fresh");
    UserDefaults::load({}, {});

    EXPECT_EQ(UserDefaults::text("name"), "fresh");
    EXPECT_EQ(Files::read(path + ".damaged"), "<plist><dict><key>cut");
}

TEST(Files, AnIdCannotLeaveItsFolder)
{
    EXPECT_EQ(Files::safeName("1001_a-B"), "1001_a-B");
    EXPECT_EQ(Files::safeName("../x/.."), "%2E%2E%2Fx%2F%2E%2E");
}

TEST(Settings, AddressesAreReadInTheFormThatTheirUsersExpect)
{
    QString error;
    const auto settings =
        Settings::read(writtenFile("a.conf", "# Comment\nbaseURL = https://api.example/\n"
                                             "imageHostURL=\"http://images.example\"\n"
                                             "trustedWebOrigins=https://a.example, https://b.example\n"
                                             "tileAttribution = © 图源 贡献者\n"),
                       error);
    ASSERT_TRUE(settings) << error.toStdString();
    EXPECT_EQ(settings->baseURL, "https://api.example");
    EXPECT_EQ(settings->imageHostURL, "http://images.example/");
    EXPECT_THAT(settings->trustedWebOrigins, testing::ElementsAre("https://a.example", "https://b.example"));
    EXPECT_EQ(settings->tileAttribution, "© 图源 贡献者");
}

TEST(Settings, AFaultIsNamed)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "baseURL is missing"},
        {"baseURL=ftp://api.example", "bad value for baseURL"},
        {"baseURL=https://api.example\nchatServer=chat.example", "bad value for chatServer"},
        {"baseURL=https://api.example\ncaFile=/no/such/file", "bad value for caFile"},
        {"baseURL=https://api.example\nnonsense", "line 2"},
    };
    for (const auto& [content, expected] : cases) {
        QString error;
        EXPECT_FALSE(Settings::read(writtenFile("a.conf", content), error));
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(expected));
    }
}

} // namespace
