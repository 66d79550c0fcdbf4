#pragma once

#include <QString>

#include <optional>

/// The ways in which an amount of yuan is written. An unknown amount is blank.
namespace AmountText {

/// "88", "12.5".
inline QString plain(std::optional<double> amount)
{
    constexpr int significantDigits = 15;
    return amount ? QString::number(*amount, 'g', significantDigits) : QString();
}

/// "88.0", "12.5".
inline QString withPoint(std::optional<double> amount)
{
    const QString text = plain(amount);
    return text.isEmpty() || text.contains('.') || text.contains('e') ? text : text + ".0";
}

/// "+12.50", "-3.00", "0.00".
inline QString withSign(std::optional<double> amount)
{
    if (!amount)
        return {};
    return *amount == 0 ? "0.00" : QString::asprintf("%+.2f", *amount);
}

} // namespace AmountText
