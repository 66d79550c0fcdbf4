#include "foundation/widgets/UIColorZQ.h"

#include "foundation/util/HelpCommon.h"

#include <QRegularExpression>

QColor UIColorZQ::colorWith(int red, int green, int blue, double alpha)
{
    QColor color(red, green, blue);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor UIColorZQ::initWithHexString(const QString& text)
{
    if (!text.startsWith('#')) {
        printLog("Invalid RGB string, missing '#' as prefix");
        return Qt::black;
    }
    static const QRegularExpression leadingNumber(R"(^#\s*(?:0[xX])?([0-9A-Fa-f]+))");
    const auto match = leadingNumber.match(text);
    const qsizetype length = text.size() - 1;
    if (!match.hasMatch() || (length != 3 && length != 4 && length != 6 && length != 8))
        return Qt::black;

    const quint64 value = match.captured(1).toULongLong(nullptr, 16);
    const int components = length % 3 == 0 ? 3 : 4;
    const int bits = length < 6 ? 4 : 8;
    const int full = (1 << bits) - 1;
    const auto component = [&](int index) {
        return static_cast<int>((value >> (bits * (components - 1 - index))) & full) * 255 / full;
    };
    return {component(0), component(1), component(2), components == 4 ? component(3) : 255};
}

bool UIColorZQ::isEqualTo(const QColor& color, const QColor& other)
{
    return color.toRgb() == other.toRgb();
}
