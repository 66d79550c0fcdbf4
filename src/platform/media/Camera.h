#pragma once

#include "platform/core/Callback.h"

#include <QImage>

#include <memory>

/// A running camera: this machine's, or the `cameraFile` of the settings.
class Camera : public QObject {
public:
    static bool isAvailable();

    /// `seen` gets each upright frame at its full size, or a null picture when the camera does not work.
    explicit Camera(const Callback<const QImage&>& seen);

private:
    std::unique_ptr<QObject> m_device;
};
