#pragma once

#include "platform/ui/Decorated.h"

#include <QImage>
#include <QPixmap>

/// Shows a picture, clipped to the view's round corners.
class ImageView : public Decorated<QWidget> {
    Q_OBJECT

public:
    enum class ContentMode { AspectFit, AspectFill, Stretch, Center };

    explicit ImageView(QWidget* parent = nullptr);
    ImageView(const QString& imageName, QWidget* parent);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    /// Empty unless the picture is a named drawing, which stays sharp at any size.
    QString imageName() const { return m_imageName; }
    void setImageName(const QString& name);
    void setContentMode(ContentMode mode);

    QSize sizeHint() const override;

signals:
    /// Every time that a picture is set, also when it is the same one.
    void imageSet();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize drawnSize() const;
    QPixmap render() const;

    QImage m_image;
    QString m_imageName;
    ContentMode m_mode = ContentMode::AspectFit;
    QPixmap m_rendered;
    qreal m_renderedRadius = 0;
};
