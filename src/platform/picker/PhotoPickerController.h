#pragma once

#include "platform/picker/PhotoLibraryController.h"
#include "platform/ui/NavigationController.h"

/// The picker of several photos. It is presented, and closes itself when the member finishes or cancels.
class PhotoPickerController : public NavigationController {
    Q_OBJECT

public:
    explicit PhotoPickerController(PhotoLibraryController::Options options);

    /// At screen size, in the order in which they were selected.
    Callback<const QList<QImage>&> didFinishPicking;
    Callback<> didCancel;
};
