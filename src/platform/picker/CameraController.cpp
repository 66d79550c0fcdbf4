#include "platform/picker/CameraController.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QStyle>

namespace {

constexpr QSize shutterSize(68, 68);
constexpr int failureFontSize = 15;

} // namespace

CameraController::CameraController(bool reviewsPhoto)
    : m_reviewsPhoto(reviewsPhoto)
{
}

void CameraController::viewDidLoad()
{
    DarkroomController::viewDidLoad();
    doneButton()->setText("使用照片");
    m_picture = new ImageView(this);
    m_picture->setGeometry(pictureFrame());
    m_failure = new Label("相机暂时无法使用", failureFontSize, Theme::secondaryText, this);
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setGeometry(pictureFrame());

    m_shutter = new Button(this);
    m_shutter->setObjectName("shutter");
    m_shutter->setImageName("shutter");
    m_shutter->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shutterSize, barFrame()));
    connect(m_shutter, &Button::clicked, this, &CameraController::shoot);
}

void CameraController::viewWillAppear()
{
    DarkroomController::viewWillAppear();
    startViewfinder();
}

void CameraController::viewDidDisappear()
{
    m_camera.reset();
}

void CameraController::backTapped()
{
    if (m_camera)
        emit cancelled();
    else
        startViewfinder();
}

void CameraController::doneTapped()
{
    emit finished(m_picture->image());
}

void CameraController::startViewfinder()
{
    setReviewing(false);
    m_failure->hide();
    m_shutter->setEnabled(false);
    m_camera = std::make_unique<Camera>(Callback<const QImage&>(this, &CameraController::showFrame));
}

void CameraController::showFrame(const QImage& frame)
{
    m_picture->setImage(frame);
    m_failure->setVisible(frame.isNull());
    m_shutter->setEnabled(!frame.isNull());
}

void CameraController::shoot()
{
    if (!m_reviewsPhoto) {
        doneTapped();
        return;
    }
    m_camera.reset();
    setReviewing(true);
}

void CameraController::setReviewing(bool reviewing)
{
    backButton()->setText(reviewing ? "重拍" : "取消");
    doneButton()->setVisible(reviewing);
    m_shutter->setVisible(!reviewing);
}
