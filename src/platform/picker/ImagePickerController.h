#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/NavigationController.h"

#include <QImage>

/// The picker of one picture, from the library or the camera. Whoever presents it dismisses it.
class ImagePickerController : public NavigationController {
    Q_OBJECT

public:
    enum class Source { PhotoLibrary, Camera };

    static bool isSourceTypeAvailable(Source source);

    explicit ImagePickerController(Source source);

    /// Adds the step in which the member crops the picture to a square. Set before it is presented.
    bool allowsEditing = false;
    /// The picture is upright and never null. Without editing, a camera's photo has its full size.
    Callback<const QImage&> didFinishPicking;
    Callback<> didCancel;

protected:
    void viewDidLoad() override;

private:
    ViewController* makeLibrary();
    ViewController* makeCamera();
    void take(const QImage& picture);

    Source m_source;
};
