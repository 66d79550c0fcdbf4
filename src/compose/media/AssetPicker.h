#pragma once

#include "compose/media/AssetPickerDelegate.h"
#include "platform/core/WeakDelegate.h"

#include <QObject>
#include <QPointer>

class ImagePickerController;

/// Opens the album or the camera over the top screen, and hands on the pictures that the member chooses.
class AssetPicker : public QObject {
public:
    using QObject::QObject;

    /// Up to ten photos, each at screen size.
    void getPictureFromAlbum();
    /// One photo at its full size.
    void getPictureFromCamera();

    WeakDelegate<AssetPickerDelegate> oneAssetPickerDelegate;

private:
    void initMyPicker();
    void handOn(const QList<QImage>& pictures);

    QPointer<ImagePickerController> m_myPicker;
};
