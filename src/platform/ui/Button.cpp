#include "platform/ui/Button.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Images.h"

#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace {

constexpr qreal pressedOpacity = 0.6;
constexpr qreal disabledOpacity = 0.45;
constexpr int primaryFontSize = 17;
constexpr int primaryRadius = 4;
constexpr QSize smallestBarItem(44, 44);

QRect aligned(Qt::Alignment alignment, QSize size, const QRect& within)
{
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, within);
}

} // namespace

Button::Button(QWidget* parent)
    : Decorated(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

Button::Button(const QString& title, QWidget* parent)
    : Button(parent)
{
    setText(title);
}

Button* Button::primary(const QString& title, QWidget* parent)
{
    auto* button = new Button(title, parent);
    button->setFontSize(primaryFontSize);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(Theme::accent);
    button->setCornerRadius(primaryRadius);
    return button;
}

Button* Button::barItem(const QString& title)
{
    auto* button = new Button(title, nullptr);
    button->setTitleColor(Qt::white);
    button->setMinimumSize(smallestBarItem);
    return button;
}

void Button::setFontSize(int points)
{
    setFont(Fonts::system(points));
}

void Button::setTitleColor(const QColor& color)
{
    m_titleColor = color;
    update();
}

void Button::setImage(const QImage& image)
{
    m_image = image;
    contentChanged();
}

void Button::setImageName(const QString& name)
{
    setImage(Images::named(name));
}

void Button::setImageAbove(bool above)
{
    m_imageAbove = above;
    contentChanged();
}

void Button::setSpacing(int points)
{
    m_spacing = points;
    contentChanged();
}

void Button::setContentAlignment(Qt::Alignment alignment)
{
    m_alignment = (alignment & Qt::AlignVertical_Mask) ? alignment : alignment | Qt::AlignVCenter;
    update();
}

QSize Button::sizeHint() const
{
    return contentSize().grownBy(contentsMargins());
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(!isEnabled() ? disabledOpacity : isDown() ? pressedOpacity : 1);
    decoration().paint(painter, rect());

    const QRect content =
        aligned(m_alignment, contentSize().boundedTo(contentsRect().size()), contentsRect());
    QSize imageSize = Images::sizeInPoints(m_image);
    if (imageSize.width() > content.width() || imageSize.height() > content.height())
        imageSize.scale(content.size(), Qt::KeepAspectRatio);
    const auto imageSide = m_imageAbove ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignLeft | Qt::AlignVCenter;
    painter.drawImage(aligned(imageSide, imageSize, content), m_image);

    const QRect title = m_imageAbove ? content.adjusted(0, imageSize.height() + gap(), 0, 0)
                                     : content.adjusted(imageSize.width() + gap(), 0, 0, 0);
    const bool fits = titleSize().width() <= title.width();
    painter.setPen(m_titleColor);
    painter.drawText(title, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     fits ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, title.width()));
}

QSize Button::titleSize() const
{
    if (text().isEmpty())
        return {0, 0};
    return {qCeil(QFontMetricsF(font()).horizontalAdvance(text())), fontMetrics().height()};
}

int Button::gap() const
{
    return m_image.isNull() || text().isEmpty() ? 0 : m_spacing;
}

QSize Button::contentSize() const
{
    const QSize image = Images::sizeInPoints(m_image);
    const QSize title = titleSize();
    if (m_imageAbove)
        return {std::max(image.width(), title.width()), image.height() + gap() + title.height()};
    return {image.width() + gap() + title.width(), std::max(image.height(), title.height())};
}

void Button::contentChanged()
{
    updateGeometry();
    update();
}
