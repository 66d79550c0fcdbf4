#pragma once

#include "ChatVc/View/ChatCell.h"

#include <QImage>

/// The bubble of a picture with its upload percent, or of a map with the name of the place.
class PictureChatCell : public ChatCell {
public:
    explicit PictureChatCell(bool mine);

    static QSize bubbleSize(const ModelOfMsgCellBasic& model);

    /// What the bubble shows now; null when its picture cannot be had.
    QImage picture() const { return m_picture; }
    QRect pictureFrame() const { return body(); }

private:
    void showContent(ModelOfMsgCellBasic& model) override;
    void paintBubble(QPainter& painter) override;

    void showPicture(const QImage& picture);
    void showProgress();
    void paintPicture(QPainter& painter) const;
    void paintCaption(QPainter& painter) const;

    QImage m_picture;
    QString m_caption;
    Label* m_percent;
};
