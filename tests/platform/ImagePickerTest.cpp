#include "platform/picker/ImagePickerController.h"

#include "platform/image/ImageCodec.h"
#include "platform/picker/CameraController.h"
#include "platform/picker/CropView.h"
#include "platform/picker/PhotoLibraryController.h"
#include "support/MediaFiles.h"
#include "support/Ui.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using Source = ImagePickerController::Source;

namespace {

class ImagePicker : public testing::Test {
protected:
    /// Three squares side by side: red, green, blue.
    ImagePicker()
    {
        QImage picture(900, 300, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QPainter(&picture).fillRect(0, 0, 300, 300, Qt::red);
        QPainter(&picture).fillRect(600, 0, 300, 300, Qt::blue);
        media.addPicture("stripes.png", ImageCodec::png(picture));
        media.setCamera(ImageCodec::png(picture));
    }

    void open(Source source)
    {
        auto* picker = new ImagePickerController(source);
        picker->allowsEditing = true;
        picker->didFinishPicking = {qApp, [this](const QImage& picture) { picked = picture; }};
        picker->didCancel = {qApp, [this] { cancelled = true; }};
        Ui::showScreen(picker);
    }

    void expectChoice(int side, Qt::GlobalColor color)
    {
        Ui::tapText("选取");
        QImage square(side, side, QImage::Format_RGB32);
        square.fill(color);
        EXPECT_EQ(picked.size(), square.size());
        EXPECT_TRUE(picked == square);
    }

    MediaFiles media;
    QImage picked;
    bool cancelled = false;
};

} // namespace

TEST_F(ImagePicker, TheCropStartsInTheMiddleAndNeverLeavesThePicture)
{
    open(Source::PhotoLibrary);
    Ui::tap("photo:stripes.png");
    auto* view = Ui::find<CropView>();
    expectChoice(300, Qt::green);

    const QPoint centre = Ui::centreOf(view);
    for (int stroke = 0; stroke < 2; ++stroke)
        Ui::drag(centre - QPoint(140, 0), centre + QPoint(140, 60));
    expectChoice(300, Qt::red);

    QTest::mouseDClick(view, Qt::LeftButton);
    expectChoice(150, Qt::red);
}

TEST_F(ImagePicker, EscLeadsFromTheCropBackToTheLibraryAndThenOut)
{
    open(Source::PhotoLibrary);
    Ui::tap("photo:stripes.png");
    Ui::find<CropView>();
    Ui::goBack();
    Ui::waitForScreen<PhotoLibraryController>();
    EXPECT_FALSE(cancelled);
    Ui::goBack();
    EXPECT_TRUE(cancelled);
}

TEST_F(ImagePicker, TheShutterLeadsToTheCropAndTheCameraRunsAgainAfterIt)
{
    open(Source::Camera);
    const auto shoot = [shutter = Ui::find("shutter")] {
        ASSERT_TRUE(Ui::waitUntil([shutter] { return shutter->isEnabled(); }));
        Ui::tap(shutter);
    };
    shoot();
    Ui::goBack();
    Ui::waitForScreen<CameraController>();
    shoot();
    expectChoice(300, Qt::green);
}
