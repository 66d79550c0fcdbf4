#pragma once

#include <QJsonObject>

#include <optional>

class Sandbox;
struct Member;

/// The order list and detail, cash back, and the pictures of the services.
void addOrders(Sandbox& sandbox);

namespace Orders {

enum Status { Unpaid = 0, Paid = 2 };

/// The member's own order with that id.
std::optional<QJsonObject> find(Sandbox& sandbox, const Member& member, const QString& id);
bool isPayable(const QJsonObject& order);
void markPaid(Sandbox& sandbox, const QJsonObject& order);

/// Makes a new unpaid order, with cash back, and returns the order fields of a butler's card for it.
QJsonObject offer(Sandbox& sandbox, const QString& memberId);

} // namespace Orders
