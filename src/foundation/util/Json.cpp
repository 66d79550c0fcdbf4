#include "foundation/util/Json.h"

#include "foundation/util/HelpCommon.h"

#include <QLocale>
#include <QMetaProperty>

#include <cmath>
#include <utility>

namespace {

QVariant converted(const QJsonValue& value, QMetaType type)
{
    if (type == QMetaType::fromType<std::optional<double>>())
        return QVariant::fromValue(Json::optionalNumber(value));
    if (type == QMetaType::fromType<std::optional<qint64>>())
        return QVariant::fromValue(Json::optionalInteger(value));
    switch (type.id()) {
    case QMetaType::QString:
        return Json::text(value);
    case QMetaType::LongLong:
        return Json::integer(value);
    case QMetaType::Int:
        return std::in_range<int>(Json::integer(value)) ? static_cast<int>(Json::integer(value)) : 0;
    case QMetaType::Double:
        return Json::number(value);
    case QMetaType::Bool:
        return Json::boolean(value);
    case QMetaType::QJsonValue:
        return QVariant::fromValue(value);
    default:
        return QVariant(type);
    }
}

} // namespace

QString Json::text(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? "1" : "0";
    if (const auto whole = strictInteger(value))
        return QString::number(*whole);
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

QString Json::description(const QJsonValue& value)
{
    return value.isArray() || value.isObject() ? HelpCommon::dictionaryToJson(value) : text(value);
}

double Json::number(const QJsonValue& value)
{
    const double result = value.isDouble() ? value.toDouble() : text(value).toDouble();
    return std::isfinite(result) ? result : 0;
}

qint64 Json::integer(const QJsonValue& value)
{
    bool isWhole = false;
    const qint64 whole = text(value).toLongLong(&isWhole);
    return isWhole ? whole : QJsonValue(std::trunc(number(value))).toInteger();
}

bool Json::boolean(const QJsonValue& value)
{
    return number(value) != 0;
}

std::optional<double> Json::optionalNumber(const QJsonValue& value)
{
    bool isNumber = value.isDouble();
    const double result = isNumber ? value.toDouble() : value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(result) ? std::optional(result) : std::nullopt;
}

std::optional<qint64> Json::optionalInteger(const QJsonValue& value)
{
    const auto number = optionalNumber(value);
    return number && *number == double(integer(value)) ? std::optional(integer(value)) : std::nullopt;
}

std::optional<qint64> Json::strictInteger(const QJsonValue& value)
{
    // Anything but a whole number gives back the default, whichever that is.
    const qint64 whole = value.toInteger(0);
    return whole == value.toInteger(1) ? std::optional(whole) : std::nullopt;
}

void Json::fillProperties(void* record, const QMetaObject& type, const QJsonObject& object)
{
    for (int index = 0; index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        const QJsonValue value = object[QLatin1String(property.name())];
        if (!value.isUndefined())
            property.writeOnGadget(record, converted(value, property.metaType()));
    }
}
