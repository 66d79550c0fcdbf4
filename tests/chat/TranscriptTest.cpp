#include "ChatVc/ChatViewController.h"
#include "ChatVc/View/Cell1ChatTableViewCell.h"
#include "ChatVc/View/PictureChatCell.h"
#include "compose/places/MapViewController.h"
#include "foundation/account/UserModel.h"
#include "foundation/api/ZQConfig.h"
#include "member/profile/MineInfoViewController.h"
#include "messaging/MRCIM.h"
#include "orders/order/OrderDetailViewController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/image/ImageViewer.h"
#include "platform/list/TableView.h"
#include "platform/ui/Pasteboard.h"
#include "shell/LoginAndRegistViewController.h"
#include "support/ChatTest.h"

#include <QApplication>

class TranscriptTest : public ChatTest {
protected:
    static QStringList numbers(int first, int last)
    {
        QStringList texts;
        for (int number = first; number <= last; ++number)
            texts << QString::number(number);
        return texts;
    }

    /// The butler writes before the chat is opened.
    void leaveMessages(const QStringList& texts)
    {
        const qint64 expected = UserModel::msgUnreadBulterNormal() + texts.size();
        QString stanzas;
        for (const QString& text : texts)
            stanzas += staff.text(text);
        staff.send(stanzas);
        ASSERT_TRUE(Ui::waitUntil([=] { return UserModel::msgUnreadBulterNormal() == expected; }));
    }

    static bool isPlaying(int index)
    {
        return dynamic_cast<Cell1ChatTableViewCell&>(cell(index)).isPlaying();
    }
};

TEST_F(TranscriptTest, OlderHistoryComesInAboveWhatTheMemberIsReading)
{
    signIn();
    UserDefaults::setValue(DefaultsKey::helloWords, "欢迎您");
    leaveMessages(numbers(1, 25));
    openChat();
    expectTranscript(numbers(16, 25));
    EXPECT_TRUE(table().isAtBottom());

    table().setContentOffset(0);
    // Where the open refresh header holds the first row.
    const int readingAt = table().rectForRow({.row = 0}).top() + RefreshControl::extent;
    pullHistory();
    expectTranscript(numbers(6, 25));
    EXPECT_EQ(table().rectForRow({.row = 10}).top(), readingAt);

    pullHistory();
    pullHistory();
    expectTranscript(QStringList{"欢迎您"} + numbers(1, 25));
}

TEST_F(TranscriptTest, HistoryAddsNothingTwiceAndShowsNoServiceMessage)
{
    signIn();
    leaveMessages({"最早的"});
    for (int count = 0; count < 12; ++count)
        staff.say("内部", "b1", {{"type", 3}});
    staff.say("换人", "b1", {{"type", 2}, {"staffType", 1}, {"targetId", "b2"}});
    ASSERT_TRUE(Ui::waitUntil([] { return UserModel::targetId() == "b2"; }));

    openChat();
    expectTranscript({"最早的"});
    EXPECT_TRUE(Ui::shows("管家小澜"));
    EXPECT_FALSE(MRCIM::getMsgById(14));

    sendText("我的");
    staff.say("新的", "b2");
    expectTranscript({"最早的", ">我的", "新的"});
    NotificationCenter::post(NotificationRCIMLoginSuccess);
    pullHistory();
    expectTranscript({"最早的", ">我的", "新的"});
}

TEST_F(TranscriptTest, OpenedBeforeTheConnectionStandsItLoadsItsHistoryThen)
{
    signIn();
    leaveMessages({"早"});
    const QString messagingId = std::exchange(UserModel::shareManager().idMine, {});
    openChat();
    pullHistory();
    EXPECT_EQ(transcript(), QStringList());

    UserModel::imConnectSuccess(messagingId);
    expectTranscript({"早"});

    UserModel::shareManager().id.clear();
    table().refreshHeader()->beginRefreshing();
    Ui::waitForScreen<LoginAndRegistViewController>();
}

TEST_F(TranscriptTest, ANewMessageWaitsWhileTheMemberReadsFurtherUp)
{
    openChat();
    for (const QString& text : numbers(1, 30))
        staff.say(text);
    expectTranscript(numbers(1, 30));
    EXPECT_TRUE(table().isAtBottom());

    table().setContentOffset(100);
    staff.say("31");
    expectTranscript(numbers(1, 31));
    EXPECT_EQ(table().contentOffset(), 100);

    Ui::tap("newsButton");
    EXPECT_TRUE(table().isAtBottom());
    EXPECT_TRUE(Ui::waitUntil([] { return !Ui::shows("有新消息 ↓"); }));
}

TEST_F(TranscriptTest, EveryPageAndEveryConversationBeginsWithItsTime)
{
    const auto labelledRows = [] {
        QList<int> rows;
        for (int index = 0; index < transcript().size(); ++index) {
            if (!row(index).timeCreate.isEmpty())
                rows << index;
        }
        return rows;
    };
    signIn();
    leaveMessages(numbers(1, 13));
    openChat();
    closeChat();
    openChat();
    pullHistory();
    sendText("14");
    expectTranscript(numbers(1, 13) << ">14");
    EXPECT_EQ(labelledRows(), QList({0, 3}));

    Ui::tap("managerButton");
    Ui::tap("summonButton");
    sendText("您好");
    EXPECT_EQ(labelledRows(), QList{0});
}

TEST_F(TranscriptTest, NothingMovesABubbleAwayFromItsOpenMenu)
{
    signIn();
    leaveMessages(numbers(1, 10));
    openChat();
    Ui::tap("btnOfMoreAction");
    const QPoint point = bubbleCentre(-1);
    Ui::press(point);
    Clock::advance(600ms);
    Ui::release(point);
    staff.say("11");
    expectTranscript(numbers(1, 11));

    EXPECT_TRUE(Ui::shows("删除"));
    EXPECT_EQ(bubbleCentre(-2), point);
}

TEST_F(TranscriptTest, MarkupIsShownAsItsCharacters)
{
    openChat();
    sendText("<img src=x>");
    expectTranscript({"><img src=x>"});
    staff.say("<b></b>", "b7", {{"staffType", 1}, {"nickname", "<h1>小林"}});
    staff.say("bbbbbbb", "b7");
    expectTranscript({"><img src=x>", "<b></b>", "bbbbbbb"});

    // As markup it would paint nothing, and its bubble would be one colour throughout.
    const QImage bubble = cell(1).grab(cell(1).bubbleFrame().adjusted(12, 8, -12, -8)).toImage();
    EXPECT_NE(bubble, photo(bubble.size(), Qt::white).convertToFormat(bubble.format()));
    EXPECT_NEAR(row(1).sizeCell.width(), row(2).sizeCell.width(), 15);
    EXPECT_TRUE(Ui::shows("<h1>小林"));
}

TEST_F(TranscriptTest, LongContentsStayOnTheScreen)
{
    openChat();
    const QString words = QString("澜星 Orbit 😀 ").repeated(4) + QString(30, 'W');
    sendText(words);
    expectTranscript({">" + words});
    chat().finishVoice({"clip", 60});
    expectTranscript({">" + words, ">[voice]"});
    staff.say("", "b1",
              {{"type", 50}, {"name", "机场CIP贵宾通道"}, {"goodsName", words}, {"price", 1234567.89}});
    staff.sendContent("location", {{"name", words}, {"latitude", 31.2}, {"longitude", 121.5}});
    expectTranscript({">" + words, ">[voice]", "[order]", "[place]"});
    screenshot("chat-long-contents");

    const QRect room = table().rect().adjusted(10, 0, -10, 0);
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(room.contains(cell(index).bubbleFrame())) << index;
    cell(2);
    EXPECT_TRUE(Ui::shows("¥1234567.89"));
}

TEST_F(TranscriptTest, ABubbleCanBeCopiedAndDeletedForGood)
{
    openChat();
    staff.say("订位电话 021-0000");
    staff.say("请稍候");
    expectTranscript({"订位电话 021-0000", "请稍候"});

    choose(0, "复制");
    EXPECT_EQ(Pasteboard::text(), "订位电话 021-0000");
    choose(0, "删除");
    expectTranscript({"请稍候"});

    closeChat();
    openChat();
    EXPECT_EQ(transcript(), QStringList{"请稍候"});
}

TEST_F(TranscriptTest, AVeryLongTextIsShownCutAndCopiedWhole)
{
    openChat();
    const QString word(20'000, 'a');
    const QString lines = QString("请把湖景套房的预订确认发给我。\n").repeated(2000);
    // The cut falls between the two halves of one of its emoji.
    const QString faces = "a" + QString("😀").repeated(3000);
    // Each line takes five characters, and the bubble shows 200 of them.
    const QString faceLines = QString("😀🎉\n").repeated(300);
    for (const QString& text : {word, lines, faces, faceLines})
        staff.say(text);
    expectTranscript({word, lines, faces, faceLines});
    screenshot("chat-long-text");

    EXPECT_EQ(cell(3).accessibleName().count('\n'), 199);
    for (int index = 0; index < 4; ++index) {
        const QString shown = cell(index).accessibleName();
        EXPECT_TRUE(shown.endsWith("…")) << index;
        EXPECT_TRUE(transcript()[index].startsWith(shown.chopped(1))) << index;
        EXPECT_TRUE(shown.isValidUtf16()) << index;
        EXPECT_LE(cell(index).height(), 10 * table().height()) << index;
    }
    choose(0, "复制");
    EXPECT_EQ(Pasteboard::text(), word);
    choose(1, "复制");
    EXPECT_EQ(Pasteboard::text(), lines);

    closeChat();
    openChat();
    expectTranscript({word, lines, faces, faceLines});
}

TEST_F(TranscriptTest, EmojiAreShownAndCopiedAsTheyCame)
{
    openChat();
    Ui::tap("btnOfShowEmoji");
    for (const char* key : {"😀", "☺️", "😍", "😂"})
        Ui::tapText(key);
    Ui::tap("btnOfSend");
    const QString text = "好的👍🏽！一家人👨‍👩‍👧到了🇨🇳☺️，请按1️⃣";
    staff.say(text);
    expectTranscript({">😀☺️😍😂", text});
    screenshot("chat-emoji");

    EXPECT_EQ(cell(1).accessibleName(), text);
    choose(1, "复制");
    EXPECT_EQ(Pasteboard::text(), text);
}

TEST_F(TranscriptTest, CardsPlacesPicturesAndTheAvatarOpenTheirScreens)
{
    staff.setScripted(true);
    openChat();
    sendText("下周的酒店订单");
    ASSERT_TRUE(Ui::waitUntil([] { return transcript().contains("[order]"); }));
    screenshot("chat-order-card");
    tapBubble(-1);
    const qint64 orderId = Ui::waitForScreen<OrderDetailViewController>()->aOrderId();
    EXPECT_EQ(orderId, sandbox.table("orders").first()["id"].toVariant().toLongLong());
    Ui::goBack();

    sendText("位置在哪里");
    ASSERT_TRUE(Ui::waitUntil([] { return transcript().contains("[place]"); }));
    tapBubble(-1);
    EXPECT_TRUE(Ui::waitForScreen<MapViewController>()->locationNeedShow.isValid());
    Ui::goBack();

    sendText("有图片吗");
    ASSERT_TRUE(Ui::waitUntil([] { return transcript().contains("[picture]"); }));
    ASSERT_TRUE(
        Ui::waitUntil([] { return dynamic_cast<PictureChatCell&>(cell(-1)).picture().width() >= 150; }));
    screenshot("chat-place-and-picture");
    tapBubble(-1);
    const auto* viewer = Ui::find<ImageViewer>();
    EXPECT_TRUE(Ui::waitUntil([viewer] { return viewer->picture().width() > 300; }));
    screenshot("chat-full-screen-picture");
    Ui::tap(Ui::find<ImageViewer>());
    Ui::settle();
    EXPECT_FALSE(PhoneWindow::shared().topOverlay());

    Ui::tap(cell(0).findChild<QWidget*>("memberAvatar"));
    Ui::waitForScreen<MineInfoViewController>();
}

TEST_F(TranscriptTest, OneClipPlaysAtATimeAndOneThatDoesNotDecodeDoesNoHarm)
{
    staff.setScripted(true);
    openChat();
    sendText("语音");
    expectTranscript({">语音", "[voice]"});
    sendText("语音");
    expectTranscript({">语音", "[voice]", ">语音", "[voice]"});
    staff.sendContent("voice", {{"audio", QString(QByteArray("no sound").toBase64())}, {"duration", 4}});
    expectTranscript({">语音", "[voice]", ">语音", "[voice]", "[voice]"});

    Clock::setPaused(true);
    tapBubble(4);
    EXPECT_TRUE(Ui::waitForStatus("语音无法播放"));
    EXPECT_FALSE(isPlaying(4));

    tapBubble(1);
    EXPECT_TRUE(isPlaying(1));
    tapBubble(3);
    EXPECT_FALSE(isPlaying(1));
    EXPECT_TRUE(isPlaying(3));
    tapBubble(3);
    EXPECT_FALSE(isPlaying(3));
}

TEST_F(TranscriptTest, APictureThatCouldNotBeFetchedOnArrivalIsShownAsBrokenInTheHistory)
{
    signIn();
    staff.sendContent("image", {{"key", "no/such.png"}});
    leaveMessages({"下一条"});
    Ui::waitForReplies();
    openChat();
    expectTranscript({"[picture]", "下一条"});
    EXPECT_TRUE(Ui::waitUntil([] { return dynamic_cast<PictureChatCell&>(cell(0)).picture().isNull(); }));
    tapBubble(0);
    EXPECT_FALSE(PhoneWindow::shared().topOverlay());
}

TEST_F(TranscriptTest, OpeningAndClosingLeavesNothingBehind)
{
    signIn();
    leaveMessages(numbers(1, 12));
    const auto population = [] {
        Ui::waitForReplies();
        return QApplication::allWidgets().size() + PhoneWindow::shared().findChildren<QObject*>().size()
               + qApp->findChildren<QObject*>().size();
    };
    const auto visit = [this] {
        openChat();
        sendText("来过");
        Ui::tap("btnOfShowEmoji");
        Ui::tap("managerButton");
        Ui::tap("summonButton");
        Ui::settle();
        closeChat();
        closeChat();
    };
    visit();
    const qsizetype before = population();
    for (int round = 0; round < 3; ++round)
        visit();
    EXPECT_EQ(population(), before);
}
