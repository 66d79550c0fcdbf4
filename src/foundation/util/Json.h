#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

/// Lenient reading of what a server sent: a missing, null or wrongly typed value gives a blank one.
namespace Json {

/// A text as it is, a number in decimal, a Boolean as "1" or "0"; else empty.
QString text(const QJsonValue& value);
/// Like `text`, but a list or an object as compact JSON.
QString description(const QJsonValue& value);
/// A number, or a text that holds one; else 0. Never infinite.
double number(const QJsonValue& value);
/// The integer part of `number`, exact for all 64-bit integers; 0 when it does not fit.
qint64 integer(const QJsonValue& value);
/// True, or a non-zero `number`.
bool boolean(const QJsonValue& value);

/// For the places where 0 would mislead, such as a price or a state: none unless it is a number or holds one.
std::optional<double> optionalNumber(const QJsonValue& value);
std::optional<qint64> optionalInteger(const QJsonValue& value);

/// For the places where the type matters: a whole JSON number and nothing else.
std::optional<qint64> strictInteger(const QJsonValue& value);

/// What `fill` does, for a record whose type is known only at run time.
void fillProperties(void* record, const QMetaObject& type, const QJsonObject& object);

/// Sets each property of a `Q_GADGET` from the key of its name; the others keep their values.
/// Properties are `QString`, `qint64`, `int`, `double`, `bool`, an optional `qint64` or `double` or, to keep
/// a value as it came, `QJsonValue`.
///
///     struct Notice {
///         Q_GADGET
///         Q_PROPERTY(QString title MEMBER title)
///     public:
///         QString title;
///     };
template <typename Record>
void fill(Record& record, const QJsonObject& object)
{
    fillProperties(&record, Record::staticMetaObject, object);
}

/// A new record, filled.
template <typename Record>
Record record(const QJsonValue& object)
{
    Record result;
    fill(result, object.toObject());
    return result;
}

/// One record for each object in the list, in order.
template <typename Record>
QList<Record> records(const QJsonValue& list)
{
    QList<Record> result;
    for (const QJsonValue element : list.toArray()) {
        if (element.isObject())
            result.append(record<Record>(element));
    }
    return result;
}

} // namespace Json
