#include "platform/picker/ImagePickerController.h"

#include "platform/picker/CameraController.h"
#include "platform/picker/CropController.h"
#include "platform/picker/PhotoLibraryController.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int photosInRow = 4;
constexpr int gapsOfRow = 10;

} // namespace

bool ImagePickerController::isSourceTypeAvailable(Source source)
{
    return source == Source::Camera ? Camera::isAvailable() : PhotoLibrary::isAvailable();
}

ImagePickerController::ImagePickerController(Source source)
    : m_source(source)
{
}

void ImagePickerController::viewDidLoad()
{
    pushViewController(m_source == Source::Camera ? makeCamera() : makeLibrary(), false);
}

ViewController* ImagePickerController::makeLibrary()
{
    auto* library =
        new PhotoLibraryController({.thumbnailSide = (Screen::width() - gapsOfRow) / photosInRow});
    connect(library, &PhotoLibraryController::finished, this,
            [this](const QList<QImage>& pictures) { take(pictures.first()); });
    connect(library, &PhotoLibraryController::cancelled, this, didCancel);
    return library;
}

ViewController* ImagePickerController::makeCamera()
{
    auto* camera = new CameraController(!allowsEditing);
    connect(camera, &CameraController::finished, this, &ImagePickerController::take);
    connect(camera, &CameraController::cancelled, this, didCancel);
    return camera;
}

void ImagePickerController::take(const QImage& picture)
{
    if (!allowsEditing) {
        didFinishPicking(picture);
        return;
    }
    auto* crop = new CropController(picture);
    connect(crop, &CropController::finished, this, didFinishPicking);
    connect(crop, &CropController::cancelled, this, [this] { popViewController(); });
    pushViewController(crop);
}
