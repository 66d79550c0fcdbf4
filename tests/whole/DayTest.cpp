#include "ChatVc/ChatViewController.h"
#include "member/feedback/ZQComViewController.h"
#include "orders/order/OrderDetailViewController.h"
#include "orders/wallet/ZQWalletViewController.h"
#include "platform/core/Files.h"
#include "platform/image/ImageCodec.h"
#include "support/ChatTest.h"
#include "support/MediaFiles.h"
#include "support/OrderScreens.h"
#include "support/ProfileScreen.h"
#include "whole/ConsoleRecording.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

const QString railwayPassword = "sleeper7car";

/// A narrow screen breaks the line at the blank.
bool showsOrderedGoods()
{
    return Ui::visibleTexts().replaceInStrings("\n", " ").contains("望湖别院 庭院套房一晚");
}

bool holds(const QByteArray& bytes, const QString& secret)
{
    const QByteArrayView wide(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
    return bytes.contains(secret.toUtf8()) || bytes.contains(wide);
}

/// The names of the files in the data folder that hold the secret.
QStringList filesHolding(const QString& secret)
{
    QStringList names;
    for (QDirIterator files(Files::home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (holds(Files::read(files.next()).value_or(QByteArray()), secret))
            names << files.fileName();
    }
    return names;
}

/// Each step begins where the one before has left the member.
class Day : public ChatTest {
protected:
    Day() { usesWebEngine = true; }

    QJsonObject member() const { return sandbox.record("members", DemoCards::complete.id); }

    void arrive()
    {
        signIn();
        WebView* privileges = visibleWebView();
        ASSERT_TRUE(waitForPageText(privileges, "特权"));
    }

    void chatInEveryKind()
    {
        openChat();
        sendText("今晚七点，两位");
        waitForStaff(1);
        speakFor(2s);
        waitForStaff(2);
        sendPhoto("lake.jpg");
        waitForStaff(3);
        openPlacePicker();
        Ui::tapText("发送");

        const QList<Staff::Received> received = waitForStaff(4);
        EXPECT_EQ(received[0].content["text"], "今晚七点，两位");
        EXPECT_EQ(MediaFiles::probe(sandbox.uploaded(received[1].content["url"])), "aac,8000,1");
        EXPECT_FALSE(ImageCodec::decode(sandbox.uploaded(received[2].content["key"])).isNull());
        EXPECT_TRUE(received[3].content["name"].toString().startsWith("云澜市"));
        staff.say("已为您订好");
        expectTranscript({">今晚七点，两位", ">[voice]", ">[picture]", ">[place]", "已为您订好"});
    }

    void payTheButlersOrderAndClaimItsCashBack()
    {
        staff.setScripted(true);
        Ui::tap("btnOfChangingMsgStyle");
        sendText("请把订单发给我");
        ASSERT_TRUE(Ui::waitUntil([] { return transcript().contains("[order]") && !table().isMoving(); }));
        tapBubble(int(transcript().indexOf("[order]")));
        Ui::waitForScreen<OrderDetailViewController>();
        ASSERT_TRUE(Ui::waitUntil(showsOrderedGoods));

        confirmPayment("btnOfSecondChoice");
        answerHostedPage("#pay");
        ASSERT_TRUE(Ui::waitForText("￥94.4可返现"));
        EXPECT_THAT(rowTexts({"content"}), IsSupersetOf({"1888.5", "已付款"}));
        ASSERT_EQ(sandbox.table("charges").size(), 1);
        EXPECT_EQ(sandbox.table("charges").first()["channel"], "alipay");

        Ui::tap("btnTryPay");
        ASSERT_TRUE(Ui::waitForText("￥94.4已返现"));
        Ui::goBack();
        closeChat();
    }

    void withdrawThroughWeChat()
    {
        openFromOwnTab<ZQWalletViewController>("零钱包");
        ASSERT_TRUE(Ui::waitForText("1133.20"));
        withdraw("94.4");
        Ui::tapText("确定");
        answerHostedPage("#allow");
        EXPECT_EQ(member().value("weixinBind"), true);
        Ui::goBack();
        withdraw("94.4");
        Ui::waitForScreen<ZQWalletViewController>();
        ASSERT_TRUE(Ui::waitForText("1038.80"));

        QList<double> movements;
        for (const QJsonObject& movement : sandbox.table("transactions").first(3))
            movements << movement["totalFee"].toDouble();
        EXPECT_THAT(movements, ElementsAre(-94.4, 94.4, -1888.5));
        Ui::goBack();
    }

    void editTheProfile()
    {
        using namespace ProfileScreen;
        openProfile();
        save(nicknameRow, "远山");
        Ui::waitForScreen<MineInfoViewController>();
        saveRailwayAccount("yuanshan", railwayPassword);
        Ui::waitForScreen<MineInfoViewController>();

        EXPECT_THAT(valuesOf({nicknameRow, railwayRow, weChatRow}),
                    ElementsAre("远山", "yuanshan", "已绑定"));
        EXPECT_EQ(member().value("nickname"), "远山");
        EXPECT_EQ(member().value("ttPs"), railwayPassword);
        Ui::goBack();
    }

    void complain()
    {
        openFromOwnTab<ZQComViewController>("投诉建议");
        Ui::tap("addButton");
        Gestures::submitWriting("套房的空调太冷了");
        Ui::waitForScreen<ZQComViewController>();
        EXPECT_TRUE(Ui::waitForText("套房的空调太冷了"));
        EXPECT_EQ(sandbox.table("complaints").first()["content"], "套房的空调太冷了");
        Ui::goBack();
    }

    void followAPush()
    {
        const QJsonObject order{{"orderId", sandbox.table("orders").first().value("id")}};
        staff.push(
            {{"opType", 2}, {"opId", "OrderDetail"}, {"opParam", QString(QJsonDocument(order).toJson())}});
        Ui::waitForScreen<OrderDetailViewController>();
        ASSERT_TRUE(Ui::waitUntil(showsOrderedGoods));
        EXPECT_THAT(rowTexts({"content"}), IsSupersetOf({"已付款", "￥94.4已返现"}));
        Ui::goBack();
    }

    void signOut()
    {
        ProfileScreen::openProfile();
        ProfileScreen::signOutOfProfile();
        EXPECT_EQ(member().value("token").toString(), "");
    }
};

TEST_F(Day, AMemberGoesThroughItAndLeavesNoSecretBehind)
{
    ConsoleRecording console;
    ASSERT_NO_FATAL_FAILURE(arrive());
    ASSERT_NO_FATAL_FAILURE(chatInEveryKind());
    ASSERT_NO_FATAL_FAILURE(payTheButlersOrderAndClaimItsCashBack());
    ASSERT_NO_FATAL_FAILURE(withdrawThroughWeChat());
    ASSERT_NO_FATAL_FAILURE(editTheProfile());
    ASSERT_NO_FATAL_FAILURE(complain());
    ASSERT_NO_FATAL_FAILURE(followAPush());

    // Without a keychain, the tokens of a session are in one file, which nobody else can read.
    const QStringList tokens{member().value("token").toString(),
                             sandbox.table("uploadTokens").first().value("token").toString()};
    for (const QString& token : tokens)
        EXPECT_THAT(filesHolding(token), ElementsAre("Secrets.plist"));
    EXPECT_FALSE(QFile::permissions(Files::home() + "/Secrets.plist")
                 & (QFile::ReadGroup | QFile::ReadOther));

    signOut();
    const QByteArray printed = console.text();
    ASSERT_TRUE(printed.contains("/user/logout"));
    const QStringList ownSecrets{DemoCards::complete.password, railwayPassword,
                                 member().value("identityCard").toString()};
    for (const QString& secret : tokens + ownSecrets) {
        EXPECT_FALSE(holds(printed, secret)) << secret.toStdString();
        EXPECT_THAT(filesHolding(secret), IsEmpty()) << secret.toStdString();
    }
}

} // namespace
