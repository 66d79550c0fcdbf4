#pragma once

#include <QString>

#include <optional>

class Label;

/// How the transaction list and detail word a movement. What is unknown is blank.
namespace TransactionText {

constexpr qint64 purchaseType = 3;

QString type(std::optional<qint64> type);
/// The list words a movement that awaits payment as a success too; only the detail tells it apart.
QString listStatus(std::optional<qint64> status);
QString detailStatus(std::optional<qint64> status);
/// The signed amount, green when it is income.
void showAmount(Label& label, std::optional<double> totalFee);

} // namespace TransactionText
