#pragma once

#include <QImage>

/// Ways to scale a picture. Sizes are in points, and every result has one pixel to the point.
namespace UIImageQMRScaleImage {

/// Does not keep the picture's shape.
QImage scaleToSize(const QImage& image, const QSizeF& size);
/// Fills the size with the picture's middle; null when there is nothing to draw.
QImage imageByScalingAndCroppingForSize(const QImage& image, const QSizeF& targetSize);
/// The first of the picture, its half, its third and so on whose PNG encoding fits the limit.
QImage qmr_pngImageDataWithKB(const QImage& image, quint64 kilobytes);

} // namespace UIImageQMRScaleImage
