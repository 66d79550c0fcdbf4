#pragma once

#include <QColor>

/// The named colours of the chat and the bars, and two ways to make others.
namespace UIColorZQ {

constexpr QColor ColorTopic()
{
    return {77, 77, 81};
}

constexpr QColor BackGroundColor()
{
    return {238, 238, 238};
}

constexpr QColor ColorNav()
{
    return {33, 32, 37};
}

constexpr QColor ColorMsgGet()
{
    return {48, 50, 62};
}

constexpr QColor ColorMsgSend()
{
    return {255, 255, 255};
}

constexpr QColor ColorMsgGetBg()
{
    return {255, 255, 255};
}

constexpr QColor ColorMsgSendBg()
{
    return {48, 50, 62};
}

/// The components run from 0 to 255, `alpha` from 0 to 1.
QColor colorWith(int red, int green, int blue, double alpha);
/// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; anything else is opaque black.
QColor initWithHexString(const QString& text);
/// Compares the RGB components, however either colour was specified.
bool isEqualTo(const QColor& color, const QColor& other);

} // namespace UIColorZQ
