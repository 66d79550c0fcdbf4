#pragma once

#include "platform/core/Callback.h"

#include <QImage>

/// Loads the transcript's pictures from files or addresses, off the main thread. The thumbnails that were
/// shown last are kept, within a limit, so a long transcript holds no pictures of its own.
/// A null picture means that it cannot be had.
namespace ChatPictures {

/// As large as it is worth showing full screen.
void load(const QString& urlOrPath, const Callback<const QImage&>& done);

/// Just large enough to cover `size` points.
void loadThumbnail(const QString& urlOrPath, QSize size, const Callback<const QImage&>& done);
QImage cachedThumbnail(const QString& urlOrPath, QSize size);

} // namespace ChatPictures
