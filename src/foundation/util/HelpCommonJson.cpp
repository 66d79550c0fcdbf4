#include "foundation/util/HelpCommon.h"

#include <QJsonArray>
#include <QMetaProperty>
#include <QSequentialIterable>

namespace {

QString written(const QJsonValue& value, QJsonDocument::JsonFormat format)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(format);
    return value.isObject() ? QJsonDocument(value.toObject()).toJson(format) : QString();
}

} // namespace

QJsonValue HelpCommon::dictionaryWithJsonString(const QString& text)
{
    if (text.isNull())
        return QJsonValue::Undefined;
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (document.isNull()) {
        printLog("json解析失败：" + error.errorString());
        return QJsonValue::Undefined;
    }
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonValue HelpCommon::getValueFromObject(const QJsonValue& object, const QString& key)
{
    if (!object.isObject() && !object.isUndefined())
        printLog("main: Caught UnknownKey: the value has no key " + key);
    return object[key];
}

QString HelpCommon::dictionaryToJson(const QJsonValue& object)
{
    return written(object, QJsonDocument::Compact);
}

QString HelpCommon::objectToJsonString(const QJsonValue& object)
{
    return written(object, QJsonDocument::Indented);
}

QJsonObject HelpCommon::getObjectData(const QVariant& record)
{
    QJsonObject data;
    if (!record.metaType().flags().testFlag(QMetaType::IsGadget))
        return data;
    const QMetaObject& type = *record.metaType().metaObject();
    for (int index = type.propertyOffset(); index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        data.insert(property.name(), getObjectInternal(property.readOnGadget(record.constData())));
    }
    return data;
}

QJsonValue HelpCommon::getObjectInternal(const QVariant& value)
{
    if (value.metaType().flags().testFlag(QMetaType::IsGadget))
        return getObjectData(value);
    if (value.typeId() == QMetaType::QVariantMap) {
        QJsonObject dictionary;
        for (const auto& [key, member] : value.toMap().toStdMap())
            dictionary.insert(key, getObjectInternal(member));
        return dictionary;
    }
    if (value.typeId() != QMetaType::QString && value.canConvert<QSequentialIterable>()) {
        QJsonArray list;
        for (const QVariant& element : value.value<QSequentialIterable>())
            list.append(getObjectInternal(element));
        return list;
    }
    return QJsonValue::fromVariant(value);
}

QByteArray HelpCommon::getJSON(const QVariant& record, QJsonDocument::JsonFormat options)
{
    return QJsonDocument(getObjectData(record)).toJson(options);
}

void HelpCommon::print(const QVariant& record)
{
    printLog(dictionaryToJson(getObjectData(record)));
}
