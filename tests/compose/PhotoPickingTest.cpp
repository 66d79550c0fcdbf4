#include "compose/BarTest.h"

#include "platform/picker/PhotoLibraryController.h"
#include "platform/ui/Screen.h"

#include <QAbstractButton>
#include <QThreadPool>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PhotoPicking : public BarTest {
protected:
    PhotoPicking() { Ui::tap("btnOfMoreAction"); }

    /// The width of a photo tells which it is.
    void addPhoto(const QString& name, int width)
    {
        media.addPicture(name, MediaFiles::jpeg({width, 30}, Qt::blue));
    }

    QList<int> pickedWidths() const
    {
        EXPECT_TRUE(Ui::waitUntil([this] { return owner->picks.size() == 1; }));
        QList<int> widths;
        for (const QImage& picture : owner->picks.value(0))
            widths << picture.width();
        return widths;
    }

    static void shoot()
    {
        QWidget* shutter = Ui::find("shutter");
        ASSERT_TRUE(Ui::waitUntil([shutter] { return shutter->isEnabled(); }));
        Ui::tap(shutter);
    }
};

} // namespace

TEST_F(PhotoPicking, TheAddressTileAsksForTheMapAndBlankCellsDoNothing)
{
    Ui::settle();
    Ui::screenshot("input-bar-more-actions");
    owner->takeCalls();
    const QWidget* tiles = part("clvOfMoreAction");
    Ui::tapAt(Ui::centreOf(tiles) + QPoint(tiles->width() / 8, tiles->height() / 4));
    Ui::tapText("发送地址");
    EXPECT_THAT(owner->takeCalls(), ElementsAre("map"));
}

TEST_F(PhotoPicking, PhotosComeInTheOrderOfTheirSelectionAtScreenSize)
{
    addPhoto("a.jpg", 41);
    addPhoto("b.JPG", 42);
    addPhoto("c.jpg", 4000);
    addPhoto("旅行/d.jpeg", 44);
    media.addPicture("notes/list.txt", "no photo");
    Ui::tapText("相册");
    for (const char* name : {"c.jpg", "a.jpg", "b.JPG", "a.jpg"})
        Ui::tap(QString("photo:") + name);

    Ui::tap("pickerGroups");
    EXPECT_FALSE(Ui::shows("notes"));
    Ui::screenshot("photo-picker-groups");
    Ui::tapText("旅行");
    Ui::tap("photo:d.jpeg");
    Ui::tap("pickerDone");

    EXPECT_THAT(pickedWidths(), ElementsAre(2 * Screen::height(), 42, 44));
    Ui::waitForScreen<BarOwner>();
    EXPECT_EQ(bar->statusOfKeyboard(), StatusOfKeyboard::MoreAction);
}

TEST_F(PhotoPicking, AtMostTenAreSelected)
{
    for (int number = 1; number <= 11; ++number)
        addPhoto(QString("%1.jpg").arg(number), number);
    Ui::tapText("相册");
    for (int number = 1; number <= 11; ++number)
        Ui::tap(QString("photo:%1.jpg").arg(number));
    EXPECT_TRUE(Ui::shows("最多只能选择10张照片"));
    Ui::tap("pickerDone");
    EXPECT_THAT(pickedWidths(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(PhotoPicking, FilesThatDoNotDecodeAreLeftOut)
{
    media.addPicture("text.jpg", "no picture");
    media.addPicture("huge.png", MediaFiles::hugePicture());
    addPhoto("spoilt.jpg", 41);
    addPhoto("good.jpg", 42);
    Ui::tapText("相册");
    for (const char* name : {"text.jpg", "huge.png", "spoilt.jpg", "good.jpg"})
        Ui::tap(QString("photo:") + name);
    media.addPicture("spoilt.jpg", "overwritten after it was selected");
    Ui::tap("pickerDone");

    EXPECT_THAT(pickedWidths(), ElementsAre(42));
    EXPECT_TRUE(Ui::waitForStatus("无法读取照片"));
}

TEST_F(PhotoPicking, ACancelWhileThePhotosAreReadSendsNothing)
{
    addPhoto("a.jpg", 41);
    Ui::tapText("相册");
    Ui::tap("photo:a.jpg");
    auto* cancel = Ui::find<QAbstractButton>("pickerCancel");
    // Both in one turn of the event loop, before the photo can arrive.
    Ui::find<QAbstractButton>("pickerDone")->click();
    cancel->click();
    QThreadPool::globalInstance()->waitForDone();
    Ui::waitForScreen<BarOwner>();
    EXPECT_THAT(owner->picks, IsEmpty());
}

TEST_F(PhotoPicking, AnEmptyLibrarySaysSoAndEscCancels)
{
    Ui::tapText("相册");
    EXPECT_TRUE(Ui::waitForText("图片文件夹里还没有照片"));
    Ui::tap("pickerDone");
    Ui::waitForScreen<PhotoLibraryController>();
    Ui::goBack();
    Ui::waitForScreen<BarOwner>();
    EXPECT_THAT(owner->picks, IsEmpty());
}

TEST_F(PhotoPicking, TheCameraGivesOnePhotoAtFullSizeAfterItsReview)
{
    media.setCamera(MediaFiles::jpeg({2000, 100}, Qt::blue));
    Ui::tapText("拍照");
    shoot();
    Ui::tapText("重拍");
    Ui::tapText("取消");
    Ui::waitForScreen<BarOwner>();
    EXPECT_THAT(owner->picks, IsEmpty());

    Ui::tapText("拍照");
    shoot();
    Ui::tapText("使用照片");
    EXPECT_THAT(pickedWidths(), ElementsAre(2000));
    Ui::waitForScreen<BarOwner>();
}

TEST_F(PhotoPicking, AMissingCameraOpensNothingAndABrokenOneSaysSo)
{
    Ui::tapText("拍照");
    EXPECT_NE(Ui::screen<BarOwner>(), nullptr);

    media.setCamera("no picture");
    Ui::tapText("拍照");
    EXPECT_TRUE(Ui::waitForText("相机暂时无法使用"));
    Ui::tap("shutter");
    Ui::goBack();
    Ui::waitForScreen<BarOwner>();
    EXPECT_THAT(owner->picks, IsEmpty());
}
