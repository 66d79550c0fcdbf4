#include "compose/media/VolView.h"

#include "foundation/widgets/UIColorZQ.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr QColor plateColor(94, 94, 94, 153);
constexpr int plateRadius = 4;
constexpr QRect levelFrame(45, 33, 60, 60);
constexpr int hintTop = 119;
constexpr int hintHeight = 13;
constexpr int hintFontSize = 12;
constexpr int hintPadding = 10;
constexpr int hintRadius = 2;

} // namespace

VolView::VolView(const QRect& frame, QWidget* parent)
    : Panel(plateColor, parent)
    , imgv(new ImageView(this))
    , lbl(new Label({}, hintFontSize, UIColorZQ::initWithHexString("#ffffff"), this))
{
    setGeometry(frame);
    setCornerRadius(plateRadius);
    imgv->setGeometry(levelFrame);
    lbl->setGeometry(0, hintTop, width(), hintHeight);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setCornerRadius(hintRadius);
}

void VolView::updateLbl()
{
    const QSize fitted = lbl->sizeHint();
    lbl->setGeometry((width() - fitted.width()) / 2, hintTop, fitted.width() + hintPadding, fitted.height());
}
