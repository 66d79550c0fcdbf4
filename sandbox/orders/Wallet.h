#pragma once

#include <QDateTime>
#include <QJsonObject>

class Sandbox;

/// The balance, the transactions and withdrawals.
void addWallet(Sandbox& sandbox);

namespace Wallet {

enum Kind { Withdrawal = 1, TopUp = 2, Purchase = 3, CashBack = 5 };

/// Adds a completed movement of a signed amount of yuan.
void record(Sandbox& sandbox, const QString& memberId, Kind kind, double amount, QJsonObject details = {});

QDateTime createdAt(const QJsonObject& record);
/// The time of an order or a movement as the API writes it.
QString createdText(const QJsonObject& record);

} // namespace Wallet
