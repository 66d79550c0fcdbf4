#pragma once

#include <QRect>

/// The phone's screen, in points.
namespace Screen {

constexpr int statusBarHeight = 20;
constexpr int navigationBarHeight = 64; ///< With the status bar.
constexpr int tabBarHeight = 49;

QSize size();
int width();
int height();
QRect bounds();
/// Device pixels to a point.
qreal scale();

/// Set before the window is made.
void setSize(QSize size);

} // namespace Screen
