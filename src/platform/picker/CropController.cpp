#include "platform/picker/CropController.h"

#include "platform/picker/CropView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int largestResult = 750;
constexpr int captionFontSize = 13;

} // namespace

CropController::CropController(QImage picture)
    : m_picture(std::move(picture))
{
}

void CropController::viewDidLoad()
{
    auto* caption = new Label("移动和缩放", captionFontSize, Theme::secondaryText, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(barFrame());
    DarkroomController::viewDidLoad();
    doneButton()->setText("选取");
    m_view = new CropView(m_picture, this);
    m_view->setGeometry(pictureFrame());
}

void CropController::doneTapped()
{
    const QImage square = m_view->croppedImage();
    emit finished(square.width() > largestResult
                      ? square.scaledToWidth(largestResult, Qt::SmoothTransformation)
                      : square);
}
