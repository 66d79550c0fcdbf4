#pragma once

#include <QColor>

/// The colours that screens share, by role.
namespace Theme {

constexpr QColor bar(33, 32, 37);
constexpr QColor accent(193, 163, 107);
constexpr QColor background(238, 238, 238);
constexpr QColor surface(255, 255, 255);
constexpr QColor pressed(229, 229, 231);
constexpr QColor hairline(222, 221, 224);
constexpr QColor text(48, 50, 62);
constexpr QColor secondaryText(131, 132, 139);
constexpr QColor placeholderText(184, 184, 190);
constexpr QColor warning(255, 76, 66);
constexpr QColor dimming(0, 0, 0, 102);

/// Gives the application its font and palette, whatever the desktop's are.
void apply();

} // namespace Theme
