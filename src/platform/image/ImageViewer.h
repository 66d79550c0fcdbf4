#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Overlay.h"

#include <QImage>

#include <optional>

/// A picture over the whole window. It grows out of its place on the screen, and a tap sends it back.
/// The wheel magnifies it, and a drag moves what does not fit.
class ImageViewer : public Overlay {
public:
    /// `origin` is where the picture is shown now, in the window.
    static ImageViewer* show(const QImage& picture, const QRect& origin);

    QImage picture() const { return m_picture; }
    /// Replaces the first picture, a mere thumbnail, by the real one; of several versions the largest stays.
    void improve(const QImage& picture);

    void cancel() override;

private:
    ImageViewer(QImage picture, const QRect& origin);

    void moveOpenness(qreal target, const Callback<>& done = {});
    QRectF openFrame() const;
    void panTo(QPointF pan);

    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// The second half of the double click that opened it must not close it.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QImage m_picture;
    QImage m_reduced; ///< For the size that it has on the screen, where painting alone would make it grainy.
    QRectF m_origin;
    QPointer<QObject> m_animation;
    qreal m_openness = 0;
    qreal m_zoom = 1;
    QPointF m_pan;
    QPointF m_panAtPress;
    std::optional<QPointF> m_pressedAt;
    bool m_dragged = false;
    bool m_improved = false;
};
