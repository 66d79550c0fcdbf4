#include "ChatVc/View/PictureChatCell.h"

#include "ChatVc/ChatPictures.h"
#include "foundation/api/ZQConfig.h"
#include "messaging/transcript/ModelOfMsgCellLocation.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Images.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr QColor veil{33, 32, 37, 140};
constexpr QColor captionBand{33, 32, 37, 205};
constexpr int captionFontSize = 13;
constexpr QMargins captionMargins{10, 5, 10, 6};
/// Two lines, less what a line break may waste.
constexpr double captionLines = 1.8;

} // namespace

PictureChatCell::PictureChatCell(bool mine)
    : ChatCell(mine)
    , m_percent(new Label({}, Fonts::bodySize, Qt::white, this))
{
    m_percent->setObjectName("uploadPercent");
    m_percent->setAlignment(Qt::AlignCenter);
}

QSize PictureChatCell::bubbleSize(const ModelOfMsgCellBasic& model)
{
    return model.sizeCell.toSize() + QSize(tailWidth, 0);
}

void PictureChatCell::showContent(ModelOfMsgCellBasic& model)
{
    const auto& pictured = static_cast<ModelOfMsgCellPictured&>(model);
    const auto* location = dynamic_cast<ModelOfMsgCellLocation*>(&model);
    const QString name = location ? location->nameLocation.value_or(QString()).simplified() : QString();
    const int room = int(captionLines * body().marginsRemoved(captionMargins).width());
    m_caption = QFontMetrics(Fonts::system(captionFontSize)).elidedText(name, Qt::ElideRight, room);
    setAccessibleName(location ? "位置 " + name : "图片");

    const QImage known = ChatPictures::cachedThumbnail(pictured.imgUrlOrPath, body().size());
    showPicture(known.isNull() ? pictured.img : known);
    if (known.isNull() && !(location && pictured.imgUrlOrPath.isEmpty())) {
        ChatPictures::loadThumbnail(pictured.imgUrlOrPath, body().size(),
                                    {rowContext(), [this](const QImage& picture) { showPicture(picture); }});
    }

    m_percent->setGeometry(body());
    showProgress();
    connect(&pictured, &ModelOfMsgCellPictured::percentWritten, rowContext(), [this] { showProgress(); });
    connect(&pictured, &ModelOfMsgCellBasic::statusOfSendWritten, rowContext(), [this] { showProgress(); });
}

void PictureChatCell::showPicture(const QImage& picture)
{
    m_picture = picture;
    m_picture.setDevicePixelRatio(1); // A brush would apply another ratio to its position too.
    update();
}

void PictureChatCell::showProgress()
{
    const auto& pictured = static_cast<ModelOfMsgCellPictured&>(*model());
    m_percent->setText(QString("%1%").arg(pictured.percent()));
    m_percent->setVisible(pictured.statusOfSend() == StatusOfSend::sending && pictured.percent() < 100);
    update();
}

void PictureChatCell::paintBubble(QPainter& painter)
{
    paintPicture(painter);
    if (!m_percent->isHidden())
        painter.fillPath(roundedBody(), veil);
    if (!m_caption.isEmpty())
        paintCaption(painter);
}

void PictureChatCell::paintPicture(QPainter& painter) const
{
    if (m_picture.isNull()) {
        const QImage broken = Images::named(brokenImageName);
        painter.fillPath(roundedBody(), Theme::hairline);
        painter.drawImage(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Images::sizeInPoints(broken), body()),
            broken);
        return;
    }
    // As a brush, because a clip path would leave the round corners jagged.
    const QSizeF size = m_picture.size();
    QRectF covering({}, size.scaled(body().size(), Qt::KeepAspectRatioByExpanding));
    covering.moveCenter(QRectF(body()).center());
    const qreal scale = covering.width() / size.width();
    QBrush brush(m_picture);
    brush.setTransform(QTransform::fromTranslate(covering.left(), covering.top()).scale(scale, scale));
    painter.fillPath(roundedBody(), brush);
}

void PictureChatCell::paintCaption(QPainter& painter) const
{
    const QFont font = Fonts::system(captionFontSize);
    QRect text = body().marginsRemoved(captionMargins);
    text.setTop(text.bottom() + 1 - Fonts::textSize(m_caption, font, text.width()).height());
    painter.setClipRect(text.marginsAdded(captionMargins), Qt::IntersectClip);
    painter.fillPath(roundedBody(), captionBand);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(text, m_caption, Fonts::wrapping());
}
