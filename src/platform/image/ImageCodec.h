#pragma once

#include "platform/core/Callback.h"

#include <QImage>

/// Turns bytes from outside into upright pictures, and pictures into bytes.
/// The functions that return their result do the work themselves: call them inside `runInBackground`.
namespace ImageCodec {

/// How far a picture is scaled down while it is decoded. It keeps its shape and is never enlarged.
struct Bounds {
    QSize size; ///< In pixels, of the upright picture; none keeps the full size.
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio; ///< `KeepAspectRatioByExpanding` covers `size`.
};

/// A null picture when the bytes are no raster picture, or declare more than 64 million pixels.
QImage decode(const QByteArray& bytes, Bounds bounds = {});
QImage decodeFile(const QString& path, Bounds bounds = {});

void decodeInBackground(const QByteArray& bytes, Bounds bounds, const Callback<const QImage&>& done);
void decodeFileInBackground(const QString& path, Bounds bounds, const Callback<const QImage&>& done);

/// The upright size that the file declares, without decoding it; invalid when `decodeFile` would refuse it.
QSize sizeOfFile(const QString& path);

/// `quality` runs from 0.0 to 1.0. What is transparent becomes white; a null picture gives no bytes.
QByteArray jpeg(const QImage& picture, double quality);
QByteArray png(const QImage& picture);

} // namespace ImageCodec
