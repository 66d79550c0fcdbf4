#pragma once

#include <QImage>
#include <QPainterPath>

/// Operations on pictures. Sizes are in points, and every result has one pixel to the point.
namespace UIImageZQ {

QByteArray pngData(const QImage& image);
double width(const QImage& image);
double height(const QImage& image);

QImage pngImageWithColor(const QColor& color, const QSizeF& size);
QImage scaleToScale(const QImage& image, double factor);

/// The corners are quarter ellipses; without a width or a height they are square.
void addRoundedRectToPath(QPainterPath& path, const QRectF& rect, double ovalWidth, double ovalHeight);
QImage initWithCreateRoundedRectImage(const QImage& image, const QSizeF& size, int radius);

/// A copy that is small enough for its PNG encoding to fit the limit.
QImage scaleToPNGDataLenghtWithKb(const QImage& image, int kilobytes);
/// The factor when the image's PNG encoding fits the limit, else 1.
double scale(const QImage& image, double factor, int baseKBLimit);

} // namespace UIImageZQ
