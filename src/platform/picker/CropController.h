#pragma once

#include "platform/picker/DarkroomController.h"

#include <QImage>

class CropView;

/// The step in which the member chooses a square of a picture.
class CropController : public DarkroomController {
    Q_OBJECT

public:
    explicit CropController(QImage picture);

protected:
    void viewDidLoad() override;
    void doneTapped() override;

private:
    QImage m_picture;
    CropView* m_view = nullptr;
};
