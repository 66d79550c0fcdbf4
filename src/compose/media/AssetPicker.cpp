#include "compose/media/AssetPicker.h"

#include "foundation/util/HelpCommon.h"
#include "platform/picker/ImagePickerController.h"
#include "platform/picker/PhotoPickerController.h"
#include "platform/ui/Alert.h"

namespace {

using Source = ImagePickerController::Source;

constexpr int photosInRow = 4;
constexpr int gapsOfRow = 10;
constexpr int mostPhotos = 10;

} // namespace

void AssetPicker::getPictureFromAlbum()
{
    if (!ImagePickerController::isSourceTypeAvailable(Source::PhotoLibrary))
        return;
    ViewController* screen = HelpCommon::getPresentedViewController();
    auto* picker = new PhotoPickerController(
        {.thumbnailSide = (screen->width() - gapsOfRow) / photosInRow, .maximumSelection = mostPhotos});
    picker->didFinishPicking = {this, &AssetPicker::handOn};
    screen->present(picker);
}

void AssetPicker::getPictureFromCamera()
{
    if (!ImagePickerController::isSourceTypeAvailable(Source::Camera))
        return;
    if (!HelpCommon::isCameraAvalible()) {
        Alert::show("提示", "请在设备的 设置-隐私-相机 中允许访问相机。", {"确定"});
        return;
    }
    initMyPicker();
    HelpCommon::getPresentedViewController()->present(m_myPicker);
}

void AssetPicker::initMyPicker()
{
    m_myPicker = new ImagePickerController(Source::Camera);
    m_myPicker->didCancel = {this, [this] { m_myPicker->dismiss(); }};
    m_myPicker->didFinishPicking = {this, [this](const QImage& photo) {
                                        m_myPicker->dismiss();
                                        handOn({photo});
                                    }};
}

void AssetPicker::handOn(const QList<QImage>& pictures)
{
    if (oneAssetPickerDelegate)
        oneAssetPickerDelegate->finishPick(pictures);
}
