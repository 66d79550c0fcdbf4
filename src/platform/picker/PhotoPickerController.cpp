#include "platform/picker/PhotoPickerController.h"

PhotoPickerController::PhotoPickerController(PhotoLibraryController::Options options)
{
    auto* library = new PhotoLibraryController(options);
    connect(library, &PhotoLibraryController::finished, this, [this](const QStringList& assets) {
        dismiss();
        didFinishPicking(assets);
    });
    connect(library, &PhotoLibraryController::cancelled, this, [this] {
        dismiss();
        didCancel();
    });
    pushViewController(library, false);
}
