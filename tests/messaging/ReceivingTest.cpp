#include "messaging/MRCIM.h"

#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/SharedValues.h"
#include "messaging/Mbulter.h"
#include "messaging/content/RCCustomVoiceMessage.h"
#include "platform/chat/Contents.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Settings.h"
#include "platform/image/ImageCodec.h"
#include "support/MediaFiles.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

using testing::ElementsAre;

/// Hands messages to the chat manager as the messaging client does.
class ReceivingTest : public testing::Test, public QObject {
protected:
    ReceivingTest()
    {
        Settings::current().imageHostURL = server.url() + "/";
        UserModel::shareManager().id = "1001";
        registry.arrBulterNow = {Bulter().initBulter("b1", "b1.png", "小澜", 1),
                                 Bulter().initBulter("m1", "", "", 2)};
        registry.setTargetTypeNow(TargetType::Normal);
        NotificationCenter::observe(NotificationNewMsg, this, [this](const QVariant& object) {
            announced << MRCIM::announcedMsg(object)->messageId;
        });
        NotificationCenter::observe(NSNotificationNewMsgImg, this, [this](const QVariant& object) {
            const qint64 id = MRCIM::announcedMsg(object)->messageId;
            pictureSizes << ImageCodec::sizeOfFile(localMediaPathForMessage(id, false));
        });
    }

    template <typename Content>
    ChatMessage receive(Content content, const std::optional<QString>& extra, const QString& sender = "b1")
    {
        content.extra = extra;
        ChatMessage message{++lastId, sender, sender};
        message.content = std::make_shared<Content>(content);
        MRCIM::shareManager().onRCIMReceiveMessage(message);
        return message;
    }

    static QByteArray picture(int side)
    {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return ImageCodec::png(image);
    }

    ScriptedServer server;
    Mbulter& registry = Mbulter::shareMbulterManager();
    qint64 lastId = 0;
    QList<qint64> announced;
    QList<QSize> pictureSizes;
};

TEST_F(ReceivingTest, TheExtraDecidesWhatIsAnnouncedAndWhatIsHidden)
{
    struct Case {
        std::optional<QString> extra;
        bool announced;
        bool hidden;
    };
    const Case cases[] = {
        {"{}", true, false},
        {R"({"type":50,"staffType":1})", true, false},
        {R"({"type":"2"})", true, false},
        {R"({"type":7})", true, true},
        {R"({"type":2})", false, true},
        {std::nullopt, false, false},
        {"", false, false},
        {"{", false, false},
        {"[1]", false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.extra.value_or("none").toStdString());
        const ChatMessage message = receive(TextContent("您好"), each.extra);
        EXPECT_EQ(announced.contains(message.messageId), each.announced);
        EXPECT_EQ(MRCIM::isHiddenServeMsg(message), each.hidden);
    }
    EXPECT_FALSE(
        announced.contains(receive(RCCustomVoiceMessage::messageInit("k", 2), std::nullopt).messageId));
    EXPECT_EQ(registry.idNow(), "b1");
}

TEST_F(ReceivingTest, ASenderTakesOverOnlyTheConversationOfItsOwnKind)
{
    receive(TextContent(), R"({"type":50,"staffType":2,"nickname":"沈锦","targetId":"other"})", "m2");
    EXPECT_EQ(registry.idNow(), "b1");
    receive(TextContent(), R"({"staffType":1,"nickname":"小星","avatar":"https://a/b.png"})", "b2");
    EXPECT_EQ(registry.idNow(), "b2");

    // Neither a service message, nor a sender without a kind, nor a change that names nobody.
    receive(TextContent(), R"({"type":3,"staffType":1})", "b3");
    receive(TextContent(), "{}", "b4");
    receive(TextContent(), R"({"type":2,"staffType":1})", "b5");
    EXPECT_EQ(registry.idNow(), "b2");

    registry.setTargetTypeNow(TargetType::Manager);
    EXPECT_EQ(registry.idNow(), "m2");
    // Nor a change to an id that no address can hold.
    for (const QString& unreachable :
         QStringList{"m7@staff.localhost", "m7/phone", "m 7", "", QString(2000, 'm')}) {
        receive(TextContent(),
                QJsonDocument(QJsonObject{{"type", 2}, {"staffType", 2}, {"targetId", unreachable}})
                    .toJson(QJsonDocument::Compact));
        EXPECT_EQ(registry.idNow(), "m2") << unreachable.left(20).toStdString();
    }
    receive(TextContent(), R"({"type":2,"staffType":2,"targetId":"m7"})");
    EXPECT_EQ(registry.idNow(), "m7");

    EXPECT_EQ(Mbulter::getNickNameById("m2"), "沈锦");
    EXPECT_EQ(Mbulter::getAvatarUrlById("b1"), server.url() + "/b1.png");
    EXPECT_EQ(Mbulter::getAvatarUrlById("b2"), "https://a/b.png");
    EXPECT_EQ(Mbulter::getAvatarUrlById("nobody"), "");
    const QVariantMap saved = PropertyList::read(copyBundlePlistToDocuments("MbulterList", "plist"));
    EXPECT_EQ(saved["types"].toMap(),
              (QVariantMap{{"b1", 1}, {"b2", 1}, {"b4", 1}, {"m1", 2}, {"m2", 2}, {"m7", 2}}));
}

TEST_F(ReceivingTest, PicturesAreFetchedOneAtATimeAndABadOneIsSkipped)
{
    server.hold("/first");
    server.respond("/garbage", "no picture");
    server.respond("/huge", MediaFiles::hugePicture());
    server.respond("/last", picture(30));
    for (const auto* key : {"first", "missing", "garbage", "huge", "last"})
        receive(ImageContent(key), "{}");
    receive(TextContent("不等图片"), "{}");

    const Exchange first = server.waitForRequest("/first");
    EXPECT_EQ(first.query, "imageMogr2/size-limit/20k");
    EXPECT_EQ(server.requests().size(), 1);
    first.respond(picture(10));
    ASSERT_TRUE(Ui::waitUntil([this] { return pictureSizes.size() == 2; }));
    EXPECT_THAT(announced, ElementsAre(6, 1, 5));
    EXPECT_THAT(pictureSizes, ElementsAre(QSize(10, 10), QSize(30, 30)));

    receive(ImageContent("last"), "{}");
    EXPECT_TRUE(Ui::waitUntil([this] { return pictureSizes.size() == 3; }));
}

TEST_F(ReceivingTest, APictureForOneMemberIsNotAnnouncedToTheNext)
{
    server.respond(".png", picture(10));
    receive(ImageContent("private.png"), "{}");
    UserModel::shareManager().id = "1002";
    receive(ImageContent("own.png"), "{}");

    ASSERT_TRUE(Ui::waitUntil([this] { return !announced.isEmpty(); }));
    EXPECT_THAT(announced, ElementsAre(2));
    EXPECT_FALSE(QFile::exists(localMediaPathForMessage(1, false)));
}
