#include "core/Table.h"

#include "core/Disk.h"
#include "core/Terminal.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr double millisecondsPerHour = 3'600'000;

/// A JSON value reaches a QVariant parameter wrapped, and has no text until it is unwrapped.
QString textOf(const QVariant& value)
{
    return QJsonValue::fromVariant(value).toVariant().toString();
}

bool holds(const QJsonObject& record, const QString& key, const QVariant& value)
{
    return record.contains(key) && textOf(record.value(key)) == textOf(value);
}

QJsonObject dated(QJsonObject record)
{
    if (const QJsonValue hours = record.take("hoursAgo"); hours.isDouble())
        record["created"] =
            QDateTime::currentMSecsSinceEpoch() - qint64(hours.toDouble() * millisecondsPerHour);
    return record;
}

} // namespace

Table::Table(const QString& name, const QString& folder)
    : m_path(folder + '/' + name + ".json")
{
    const QString source = QFile::exists(m_path) ? m_path : ":/data/" + name + ".json";
    const QJsonDocument document = QJsonDocument::fromJson(Disk::read(source).value_or("[]"));
    if (!document.isArray())
        Terminal::fail(source + ": not a JSON array");
    for (const QJsonValue record : document.array())
        m_records += dated(record.toObject());
    if (source != m_path)
        save();
}

QList<QJsonObject> Table::where(const QString& key, const QVariant& value) const
{
    QList<QJsonObject> found = m_records;
    found.removeIf([&](const QJsonObject& record) { return !holds(record, key, value); });
    return found;
}

std::optional<QJsonObject> Table::first(const QString& key, const QVariant& value) const
{
    const QList<QJsonObject> found = where(key, value);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QJsonObject Table::add(QJsonObject record)
{
    if (!record.contains("id"))
        record["id"] = nextId();
    if (!record.contains("created"))
        record["created"] = QDateTime::currentMSecsSinceEpoch();
    m_records.prepend(record);
    save();
    return record;
}

void Table::update(const QVariant& id, const QJsonObject& changes)
{
    for (QJsonObject& record : m_records) {
        if (!holds(record, "id", id))
            continue;
        for (const QString& key : changes.keys())
            record[key] = changes[key];
    }
    save();
}

qint64 Table::nextId() const
{
    qint64 highest = 0;
    for (const QJsonObject& record : m_records)
        highest = std::max(highest, record["id"].toVariant().toLongLong());
    return highest + 1;
}

void Table::save() const
{
    QJsonArray records;
    for (const QJsonObject& record : m_records)
        records += record;
    Disk::write(m_path, QJsonDocument(records).toJson());
}
