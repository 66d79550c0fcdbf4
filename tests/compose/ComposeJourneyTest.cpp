#include "ChatVc/ChatViewController.h"
#include "compose/inputbar/InputV.h"
#include "platform/core/Plugins.h"
#include "platform/image/ImageCodec.h"
#include "support/ChatTest.h"
#include "support/MediaFiles.h"

#include <QImageReader>
#include <QLabel>

/// The input bar in the real chat screen, with the sandbox's devices.
using ComposeJourney = ChatTest;

TEST_F(ComposeJourney, TheButlerReceivesATextAnEmojiAClipAndThreePhotos)
{
    openChat();
    sendText("今晚想看海");
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("😍");
    Ui::tap("btnOfSend");
    waitForStaff(2);
    Ui::screenshot("chat-emoji");
    EXPECT_FALSE(Plugins::isLoaded("media"));

    speakFor(2s, "chat-recording");
    waitForStaff(3);

    Ui::tap("btnOfMoreAction");
    Ui::tapText("相册");
    for (const QString name : {"sunset", "city", "lake"})
        Ui::tap("photo:" + name + ".jpg");
    Ui::finishBackgroundWork();
    Ui::screenshot("photo-picker");
    Ui::tap("pickerDone");

    const QList<Staff::Received>& received = waitForStaff(6);
    EXPECT_EQ(received.at(0).content["text"], "今晚想看海");
    EXPECT_EQ(received.at(1).content["text"], "😍");
    EXPECT_EQ(MediaFiles::probe(sandbox.uploaded(received.at(2).content["url"])), "aac,8000,1");
    for (const Staff::Received& photo : received.mid(3))
        EXPECT_FALSE(ImageCodec::decode(sandbox.uploaded(photo.content["key"])).isNull());
    expectTranscript({">今晚想看海", ">😍", ">[voice]", ">[picture]", ">[picture]", ">[picture]"});
    Ui::screenshot("chat-photos");

    closeChat();
    openChat();
    Ui::tap("btnOfShowEmoji");
    Ui::tapText("最近");
    const auto keys = Ui::find("clvOfRecent")->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(keys, [](const QLabel* key) { return key->text() == "😍"; }));
}

TEST_F(ComposeJourney, EscClosesAnOpenPanelBeforeItLeavesTheChat)
{
    openChat();
    const QPointer screen = &chat();
    auto* bar = Ui::find<InputV>();
    for (const char* button : {"btnOfShowEmoji", "btnOfMoreAction"}) {
        SCOPED_TRACE(button);
        Ui::tap(button);
        Ui::settle();
        ASSERT_GT(bar->lift(), 0);
        Ui::goBack();
        EXPECT_EQ(bar->statusOfKeyboard(), StatusOfKeyboard::None);
        EXPECT_EQ(bar->lift(), 0);
        EXPECT_EQ(Ui::screen<ChatViewController>(), screen);
    }
    closeChat();
}

TEST_F(ComposeJourney, ACameraPhotoThatIsStoredOnItsSideArrivesUpright)
{
    const QImage stored = QImageReader(sandbox.settings().cameraFile).read();
    ASSERT_GT(stored.width(), stored.height());
    openChat();
    Ui::tap("btnOfMoreAction");
    Ui::tapText("拍照");
    Ui::finishBackgroundWork();
    Ui::screenshot("camera");
    Ui::tap("shutter");
    Ui::screenshot("camera-review");
    Ui::tapText("使用照片");

    // Read as a receiver that knows nothing of EXIF would.
    const QImage arrived = QImage::fromData(sandbox.uploaded(waitForStaff(1).at(0).content["key"]));
    const QImage upright = stored.transformed(QTransform().rotate(90));
    ASSERT_EQ(arrived.size(), upright.size());
    const QPoint lantern(upright.width() * 45 / 100, upright.height() * 36 / 100);
    EXPECT_GT(upright.pixelColor(lantern).red(), 180);
    EXPECT_GT(arrived.pixelColor(lantern).red(), 180);
}

TEST_F(ComposeJourney, BadPicturesAndAMissingMicrophoneLeaveTheChatWorking)
{
    MediaFiles media;
    media.addPicture("text.jpg", "no picture");
    media.addPicture("huge.png", MediaFiles::hugePicture());
    openChat();
    speakFor(2s, "chat-empty-recording");
    EXPECT_TRUE(Ui::waitForStatus("录音失败，请检查麦克风"));

    Ui::tap("btnOfMoreAction");
    Ui::tapText("相册");
    Ui::find("photo:text.jpg");
    Ui::finishBackgroundWork();
    Ui::tap("photo:text.jpg");
    Ui::tap("photo:huge.png");
    EXPECT_TRUE(Ui::waitForStatus("无法读取照片"));
    Ui::screenshot("photo-picker-unreadable");
    Ui::goBack();

    Ui::tap("btnOfChangingMsgStyle");
    sendText("还在吗");
    expectTranscript({">还在吗"});
}
