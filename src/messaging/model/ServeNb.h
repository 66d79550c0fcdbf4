#pragma once

#include <QString>

#include <optional>

/// The kinds of service; the raw value of each is its Chinese name.
enum class ServeNb {
    mobileCharge,
    lifeCharge,
    Starbuck,
    delivery,
    remind,
    orderResturant,
    orderHotel,
    orderTicket,
};

QString rawValue(ServeNb service);
std::optional<ServeNb> serveNbFrom(const QString& rawValue);
