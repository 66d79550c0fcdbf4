#include "platform/picker/PhotoTile.h"

#include "platform/picker/PhotoThumbnails.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Images.h"
#include "platform/ui/Theme.h"

#include <QFileInfo>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int ringSide = 22;
constexpr int ringInset = 5;
constexpr qreal ringWidth = 1.5;
constexpr int ordinalFontSize = 13;
constexpr QColor emptyRingColor(0, 0, 0, 50);
constexpr QColor shade(0, 0, 0, 80);

} // namespace

PhotoTile::PhotoTile(PhotoThumbnails* thumbnails, QWidget* parent)
    : QAbstractButton(parent)
    , m_thumbnails(thumbnails)
{
    setFocusPolicy(Qt::NoFocus);
    connect(thumbnails, &PhotoThumbnails::loaded, this, [this](const QString& asset) {
        if (asset == m_asset)
            update();
    });
}

void PhotoTile::setAsset(const QString& asset)
{
    m_asset = asset;
    setObjectName("photo:" + QFileInfo(asset).fileName());
    update();
}

void PhotoTile::setOrdinal(std::optional<int> ordinal)
{
    m_ordinal = ordinal;
    update();
}

void PhotoTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Theme::background);
    const std::optional<QImage> thumbnail = m_thumbnails->of(m_asset);
    if (thumbnail && thumbnail->isNull()) {
        const QImage sign = Images::named("photoUnreadable");
        painter.drawImage(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Images::sizeInPoints(sign), rect()), sign);
        return;
    }
    if (thumbnail)
        painter.drawImage(rect(), *thumbnail);
    if (isDown() || m_ordinal > 0)
        painter.fillRect(rect(), shade);
    if (m_ordinal)
        paintRing(painter);
}

void PhotoTile::paintRing(QPainter& painter) const
{
    const QRectF ring(width() - ringInset - ringSide, ringInset, ringSide, ringSide);
    painter.setPen(QPen(Qt::white, ringWidth));
    painter.setBrush(m_ordinal > 0 ? Theme::accent : emptyRingColor);
    painter.drawEllipse(ring);
    if (m_ordinal > 0) {
        painter.setFont(Fonts::bold(ordinalFontSize));
        painter.drawText(ring.translated(0, -0.5), Qt::AlignCenter, QString::number(*m_ordinal));
    }
}
