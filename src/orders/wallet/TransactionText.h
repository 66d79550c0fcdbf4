#pragma once

#include <QString>

#include <optional>

class Label;

/// How the transaction list and detail word a movement. What is unknown is blank.
namespace TransactionText {

constexpr qint64 purchaseType = 3;

QString type(std::optional<qint64> type);
QString status(std::optional<qint64> status);
/// The signed amount, green when it is income.
void showAmount(Label& label, std::optional<double> totalFee);

} // namespace TransactionText
