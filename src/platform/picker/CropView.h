#pragma once

#include <QImage>
#include <QWidget>

#include <algorithm>

/// A picture behind a square opening. A drag moves it; the wheel and a double click scale it.
/// The picture always fills the opening.
class CropView : public QWidget {
    Q_OBJECT

public:
    CropView(const QImage& picture, QWidget* parent);

    /// What the opening shows, in the picture's own pixels.
    QImage croppedImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect opening() const;
    qreal largestSide() const { return std::min(m_picture.width(), m_picture.height()); }
    QPointF pixelAt(QPointF position) const;
    /// Gives the crop this side, with that pixel of the picture at that position of the view.
    void place(qreal side, QPointF pixel, QPointF position);

    QImage m_picture;
    QRectF m_crop;
    QPointF m_heldPixel;
};
