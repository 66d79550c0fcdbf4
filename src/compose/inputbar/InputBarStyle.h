#pragma once

#include <QColor>

/// What the input bar's text row and its panels have in common.
namespace InputBarStyle {

constexpr QColor lightGray(170, 170, 170);
constexpr qreal borderWidth = 0.5;
constexpr int cornerRadius = 4;

constexpr int messageFontSize = 16;
/// Around the text of the message box.
constexpr int messageInset = 6;

/// From the text row down to the emoji pages and to the tiles.
constexpr int clvOfKeyBoardNSLayoutConstraintToT = 15;
/// From the bottom of the emoji pages to the bottom of their dots.
constexpr int pageControlNSLayoutConstraintToT = 20;
constexpr int pageControlNSLayoutConstraintHeight = 10;

} // namespace InputBarStyle
