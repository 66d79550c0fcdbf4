#pragma once

#include <QWidget>

#include <memory>

namespace UIImageViewZQ {

/// A clear layer of the size with a dashed, square border. The caller places it.
std::unique_ptr<QWidget> addDashedBorderWithColor(const QColor& color, const QSize& size);

} // namespace UIImageViewZQ
