#include "foundation/widgets/ZQNoDataBackView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int imageSide = 80;
constexpr int gap = 20;
constexpr int labelHeight = 20;
constexpr int lift = 80; ///< Above the middle of the room under the navigation bar.
constexpr int fontSize = 14;

} // namespace

ZQNoDataBackView::ZQNoDataBackView(const QString& content, const QImage& image, QWidget* parent)
    : Panel(Theme::surface, parent)
    , m_showImageView(new ImageView(this))
    , m_showLabel(new Label(content, fontSize, Theme::secondaryText, this))
{
    const int top =
        (Screen::height() - Screen::navigationBarHeight - imageSide - gap - labelHeight) / 2 - lift;
    m_showImageView->setImage(image);
    m_showImageView->setGeometry((Screen::width() - imageSide) / 2, top, imageSide, imageSide);
    m_showLabel->setAlignment(Qt::AlignCenter);
    m_showLabel->setGeometry(0, top + imageSide + gap, Screen::width(), labelHeight);
}
