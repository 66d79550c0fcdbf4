#pragma once

#include <QRandomGenerator>
#include <QUuid>

namespace Random {

/// 32 hexadecimal digits.
inline QString token()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

inline QString sixDigits()
{
    return QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
}

} // namespace Random
