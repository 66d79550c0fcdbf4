#include "foundation/widgets/ZQLargeImageView.h"

#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TapRecognizer.h"

namespace {

constexpr auto zoomTime = 300ms;

} // namespace

void ZQLargeImageView::showImage(const ImageView* imageView)
{
    if (!imageView->image().isNull())
        (new ZQLargeImageView(*imageView))->showInWindow();
}

ZQLargeImageView::ZQLargeImageView(const ImageView& source)
    : m_sourceFrame(source.mapTo(source.window(), QPoint()), source.size())
    , m_zoomView(new ImageView(this))
{
    const QImage picture = source.image();
    setBackgroundColor(Qt::black);
    setAlpha(this, 0);
    m_zoomView->setImage(picture);
    m_zoomView->setGeometry(m_sourceFrame);
    TapRecognizer::attach(this, {this, &ZQLargeImageView::hideImage});

    const int zoomedHeight = picture.height() * width() / picture.width();
    animateFrame(m_zoomView, {0, (height() - zoomedHeight) / 2, width(), zoomedHeight}, zoomTime);
    animateAlpha(this, 1, zoomTime);
}

void ZQLargeImageView::hideImage()
{
    animateFrame(m_zoomView, m_sourceFrame, zoomTime);
    animateAlpha(this, 0, zoomTime, {this, &Overlay::remove});
}
