#include "platform/picker/PhotoPickerController.h"

PhotoPickerController::PhotoPickerController(PhotoLibraryController::Options options)
{
    auto* library = new PhotoLibraryController(options);
    connect(library, &PhotoLibraryController::finished, this, [this](const QList<QImage>& pictures) {
        dismiss();
        didFinishPicking(pictures);
    });
    connect(library, &PhotoLibraryController::cancelled, this, [this] {
        dismiss();
        didCancel();
    });
    pushViewController(library, false);
}
