#include "Measure.h"

#include "compose/media/RecordAndPlay.h"
#include "platform/core/Plugins.h"
#include "platform/ui/Stage.h"
#include "support/ChatTest.h"
#include "support/MediaFiles.h"

#include <QThreadPool>

namespace {

constexpr double stallLimit = 100;
constexpr int photoCount = 10;

class Compose : public ChatTest {
protected:
    /// Twelve megapixels, with the grain that makes a real photo slow to decode.
    static QByteArray largePhoto()
    {
        return MediaFiles::ffmpeg(
            "-f lavfi -i testsrc2=s=4000x3000,noise=alls=20 -frames:v 1 -q:v 3 -f mjpeg");
    }

    std::function<bool()> butlerHas(int count)
    {
        return [this, count] { return staff.received().size() == count; };
    }

    /// A tap that leaves animations to run in real time, so that their frames are measured one by one.
    static void touch(const QString& name) { Ui::tapAt(Ui::centreOf(Ui::find(name))); }

    MediaFiles media;
};

} // namespace

TEST_F(Compose, TenPhotosFromTheAlbum)
{
    const QByteArray photo = largePhoto();
    for (int number = 0; number < photoCount; ++number)
        media.addPicture(QString("%1.jpg").arg(number), photo);
    openChat();
    Ui::tap("btnOfMoreAction");
    Ui::settle();

    const auto open = [] { Ui::tapText("相册"); };
    const auto shown = [] {
        return !Stage::isAnyMoving() && QThreadPool::globalInstance()->activeThreadCount() == 0;
    };
    reportLimit("album of 12-megapixel photos opens: longest stall", longestStall(open, shown), "ms",
                stallLimit);

    for (int number = 0; number < photoCount; ++number)
        Ui::tap(QString("photo:%1.jpg").arg(number));
    reportLimit("ten 12-megapixel photos are sent: longest stall",
                longestStall([] { touch("pickerDone"); }, butlerHas(photoCount)), "ms", stallLimit);
}

TEST_F(Compose, APhotoFromTheCamera)
{
    media.setCamera(largePhoto());
    openChat();
    Ui::tap("btnOfMoreAction");
    Ui::settle();
    const auto ready = [] { return !Stage::isAnyMoving() && Ui::find("shutter")->isEnabled(); };
    reportLimit("12-megapixel camera opens: longest stall", longestStall([] { Ui::tapText("拍照"); }, ready),
                "ms", stallLimit);
    Ui::tap("shutter");
    reportLimit("its photo is sent: longest stall", longestStall([] { touch("pickerDone"); }, butlerHas(1)),
                "ms", stallLimit);
}

TEST_F(Compose, TheLongestClip)
{
    openChat();
    reportLimit("media plug-ins loaded by opening the chat", Plugins::isLoaded("media"), "", 0);

    media.setMicrophone(0.5);
    RecordAndPlay voice;
    voice.recordAudio();
    Clock::advance(59s);
    QByteArray clip;
    reportLimit("a recording of 59 s ends",
                medianMilliseconds(1, [&] { clip = voice.stopAudio().value_or(VoiceClip()).data; }), "ms",
                stallLimit);
    reportLimit("a clip of 59 s starts to play", medianMilliseconds(1, [&] { voice.playAudio(clip); }), "ms",
                stallLimit);
}
