#pragma once

#include "platform/media/Camera.h"
#include "platform/picker/DarkroomController.h"

#include <memory>

class ImageView;
class Label;

/// The viewfinder with its shutter. The camera runs only while the viewfinder shows.
class CameraController : public DarkroomController {
    Q_OBJECT

public:
    /// With a review the member sees the photo, and keeps it or takes another; without, the shutter finishes.
    explicit CameraController(bool reviewsPhoto);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;
    void backTapped() override;
    void doneTapped() override;

private:
    void startViewfinder();
    void showFrame(const QImage& frame);
    void shoot();
    void setReviewing(bool reviewing);

    bool m_reviewsPhoto;
    std::unique_ptr<Camera> m_camera;
    ImageView* m_picture = nullptr;
    Label* m_failure = nullptr;
    Button* m_shutter = nullptr;
};
