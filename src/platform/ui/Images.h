#pragma once

#include <QImage>

/// The drawings under resources/images.
namespace Images {

/// The drawing at its own size, sharp at the screen's scale; a null image for an unknown name.
QImage named(const QString& name);
/// The drawing stretched to a size in points.
QImage named(const QString& name, QSize size);

/// The image's shape in one colour.
QImage tinted(const QImage& image, const QColor& color);
QSize sizeInPoints(const QImage& image);

} // namespace Images
