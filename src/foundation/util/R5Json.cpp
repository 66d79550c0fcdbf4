#include "foundation/util/R5Json.h"

#include "foundation/account/Bulter.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/util/Json.h"

#include <QMetaProperty>

#include <algorithm>

namespace {

constexpr int mostProperties = 40;

bool isNumber(const QJsonValue& entry)
{
    return entry.isDouble() || entry.isBool();
}

QVariant numberFor(const QMetaProperty& property, const QJsonValue& entry)
{
    const QString line = QString("key:%1 values:%2")
                             .arg(property.name(), entry.isNull() ? "<null>" : Json::description(entry));
    printLog(line);
    if (entry.isString())
        printLog(line);
    if (!isNumber(entry))
        return {};
    const bool whole = property.typeId() == QMetaType::Int || property.typeId() == QMetaType::LongLong;
    return whole ? QVariant(Json::integer(entry)) : QVariant(Json::number(entry));
}

template <typename Element>
QVariant listOf(const QJsonValue& entry, bool (*accepts)(const QJsonValue&),
                Element (*read)(const QJsonValue&))
{
    QList<Element> elements;
    for (const QJsonValue element : entry.toArray()) {
        if (accepts(element))
            elements.append(read(element));
    }
    return entry.isArray() ? QVariant::fromValue(elements) : QVariant();
}

/// An invalid value when the property is to keep its own.
QVariant valueFor(const QMetaProperty& property, const QJsonValue& entry)
{
    switch (property.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return numberFor(property, entry);
    case QMetaType::QString:
        return Json::description(entry);
    case QMetaType::QStringList:
        return listOf(
            entry, [](const QJsonValue& element) { return element.isString(); }, Json::text);
    default:
        break;
    }
    if (property.metaType() == QMetaType::fromType<QList<qint64>>())
        return listOf(entry, isNumber, Json::integer);
    if (property.metaType() == QMetaType::fromType<QList<Bulter>>())
        return QVariant::fromValue(R5Json::modelsFromArray<Bulter>(entry));
    printLog(QString("key:%1,unknow,sure that you hava init").arg(property.name()));
    return {};
}

} // namespace

bool R5Json::fill(void* model, const QMetaObject& type, const QJsonValue& json)
{
    const QJsonArray list = json.toArray();
    const QJsonValue dictionary = list.isEmpty() ? json : list.last();
    if (!dictionary.isObject())
        return false;

    const int first = std::max(type.propertyOffset(), type.propertyCount() - mostProperties);
    for (int index = first; index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        const QJsonValue entry = dictionary[QLatin1String(property.name())];
        if (entry.isUndefined())
            printLog(QString("key:%1 not have value").arg(property.name()));
        else if (const QVariant value = valueFor(property, entry); value.isValid())
            property.writeOnGadget(model, value);
    }
    return true;
}
