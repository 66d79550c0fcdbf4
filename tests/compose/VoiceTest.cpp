#include "compose/BarTest.h"

#include "compose/media/RecordAndPlay.h"
#include "compose/media/VolView.h"
#include "platform/core/Plugins.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

#include <QSignalSpy>

using testing::IsEmpty;

namespace {

class Voice : public BarTest {
protected:
    Voice()
    {
        media.setMicrophone(0.5);
        Ui::tap("btnOfChangingMsgStyle");
        Ui::settle();
        onButton = Ui::centreOf(part("btnOfVoice"));
        above = onButton - QPoint(0, 120);
        Clock::setPaused(true);
    }

    void holdFor(Clock::Duration time) const
    {
        Ui::press(onButton);
        Clock::advance(time);
    }

    void record(Clock::Duration time) const
    {
        holdFor(time);
        Ui::release(onButton);
    }

    /// "image, hint", or nothing while it is hidden.
    QString overlay() const
    {
        const auto* view = owner->findChild<VolView*>();
        return view && view->isVisible() ? view->imgv->imageName() + ", " + view->lbl->text() : QString();
    }

    QPoint onButton;
    QPoint above;
};

} // namespace

TEST_F(Voice, AHeldButtonGivesWhatWasHeardAsMonoAac)
{
    holdFor(3470ms);
    Ui::screenshot("input-bar-recording");
    Ui::release(onButton);

    ASSERT_EQ(owner->clips.size(), 1);
    EXPECT_EQ(owner->clips[0].seconds, 3.4);
    EXPECT_EQ(MediaFiles::probe(owner->clips[0].data), "aac,8000,1");
    EXPECT_EQ(overlay(), "");

    const QByteArray samples = MediaFiles::ffmpeg("-i - -f s8", owner->clips[0].data);
    EXPECT_NEAR(double(samples.size()) / 8000, 3.47, 0.3);
    const QByteArray middle = samples.sliced(8000, 8000);
    EXPECT_NEAR(qint8(std::ranges::max(middle, {}, [](char sample) { return qint8(sample); })), 64, 12);
}

TEST_F(Voice, TheLevelFollowsTheLoudness)
{
    // A tone's power is 3 dB below its amplitude.
    for (const auto& [decibels, level] :
         {std::pair(-55, 1), {-45, 2}, {-37, 3}, {-32, 4}, {-29, 5}, {-26, 6}, {-20, 7}, {-10, 8}}) {
        media.setMicrophone(std::pow(10, (decibels + 3) / 20.0));
        holdFor(600ms);
        EXPECT_EQ(overlay(), QString("vol%1, 上划取消发送").arg(level));
        Ui::release(onButton);
    }
}

TEST_F(Voice, AShortClipIsRefusedAndLocksTheButtonForASecond)
{
    record(599ms);
    EXPECT_TRUE(Ui::shows("语音时间太短"));
    holdFor(999ms);
    EXPECT_EQ(overlay(), "");
    Ui::moveTo(above);
    Ui::release(above);
    EXPECT_THAT(owner->clips, IsEmpty());

    Clock::advance(1ms);
    holdFor(600ms);
    EXPECT_EQ(overlay(), "vol8, 上划取消发送");
    Ui::release(onButton);
    ASSERT_EQ(owner->clips.size(), 1);
    EXPECT_EQ(owner->clips[0].seconds, 0.6);
}

TEST_F(Voice, LiftingTheFingerOutsideCancelsAndComingBackDoesNot)
{
    holdFor(1s);
    Ui::moveTo(above);
    Clock::advance(200ms);
    EXPECT_EQ(overlay(), "recordcancel, 松开取消发送");
    EXPECT_EQ(part<Button>("btnOfVoice")->text(), "松开 取消");
    Ui::screenshot("input-bar-cancelling");
    Ui::release(above);
    EXPECT_TRUE(Ui::shows("会话已经取消"));
    EXPECT_THAT(owner->clips, IsEmpty());

    holdFor(1s);
    Ui::moveTo(above);
    Ui::moveTo(onButton);
    Clock::advance(200ms);
    EXPECT_EQ(overlay(), "vol8, 上划取消发送");
    EXPECT_EQ(part<Button>("btnOfVoice")->text(), "松开 发送");
    Ui::release(onButton);
    EXPECT_EQ(owner->clips.size(), 1);
}

TEST_F(Voice, TheCountdownEndsTheRecordingAndDisarmsTheCancel)
{
    holdFor(49100ms);
    EXPECT_EQ(overlay(), "vol8, 上划取消发送");
    Clock::advance(1200ms);
    EXPECT_EQ(overlay(), "vol8, 剩余9秒");
    Ui::moveTo(above);
    Clock::advance(10s);
    ASSERT_EQ(owner->clips.size(), 1);
    EXPECT_EQ(owner->clips[0].seconds, 59.2);
    Ui::release(above);
    EXPECT_FALSE(Ui::shows("会话已经取消"));

    holdFor(200ms);
    EXPECT_EQ(overlay(), "vol8, 上划取消发送");
}

TEST_F(Voice, WithoutAMicrophoneTheEarlierClipIsNotSentAgain)
{
    record(1s);
    Settings::current().microphoneFile += ".gone";
    record(2s);
    EXPECT_EQ(owner->clips.size(), 1);
    EXPECT_TRUE(Ui::shows("录音失败，请检查麦克风"));
}

TEST_F(Voice, WithoutThePlugInNothingIsRecordedOrPlayed)
{
    Plugins::setFolder(QDir::tempPath() + "/no-plug-ins");
    record(2s);
    EXPECT_THAT(owner->clips, IsEmpty());
    EXPECT_EQ(AudioPlayer::withData("anything"), nullptr);
}

TEST_F(Voice, ARecordingEndsWithItsScreen)
{
    holdFor(1s);
    owner->push(new ViewController, false);
    Clock::advance(70s);
    Ui::release(onButton);
    EXPECT_THAT(owner->clips, IsEmpty());

    owner->navigationController()->popViewController(false);
    holdFor(1s);
    openScreen();
    Clock::advance(70s);
    EXPECT_EQ(overlay(), "");
}

TEST(Playback, AClipPlaysForItsLengthAndASecondCallStopsIt)
{
    Clock::setPaused(true);
    for (const QString format : {"adts", "wav -ac 2", "mp4 -movflags empty_moov"}) {
        SCOPED_TRACE(format.toStdString());
        const QByteArray clip = MediaFiles::ffmpeg("-f lavfi -i anullsrc=r=44100:cl=mono -t 2 -f " + format);
        RecordAndPlay player;
        player.playAudio(clip);
        ASSERT_NE(player.avPlay(), nullptr);
        const QSignalSpy finished(player.avPlay(), &AudioPlayer::finished);
        Clock::advance(1900ms);
        EXPECT_TRUE(player.avPlay()->isPlaying());
        Clock::advance(300ms);
        EXPECT_EQ(finished.size(), 1);

        player.playAudio(clip);
        EXPECT_TRUE(player.avPlay()->isPlaying());
        player.playAudio(clip);
        EXPECT_FALSE(player.avPlay()->isPlaying());
    }
}

TEST(Playback, BytesThatAreNoClipLeaveNoPlayer)
{
    MediaFiles media;
    media.setMicrophone(0.5);
    const QByteArray playlist =
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1,\nfile://"
        + Settings::current().microphoneFile.toUtf8() + "\n#EXT-X-ENDLIST\n";
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("no sound"), QByteArray("\xFF\xF1\x6C\x40").repeated(500),
          MediaFiles::jpeg({8, 8}, Qt::red), playlist}) {
        RecordAndPlay player;
        player.playAudio(bytes);
        EXPECT_EQ(player.avPlay(), nullptr);
    }
}
