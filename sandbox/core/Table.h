#pragma once

#include <QJsonObject>
#include <QList>
#include <QVariant>

#include <optional>

/// A list of records that survives a restart, newest first. Values are compared by their text, so the id
/// "7" of a request finds the record with the id 7.
///
/// It starts as the array in data/<name>.json, if there is one. There a record's "hoursAgo" stands for
/// "created", in milliseconds since 1970, so that the demo data is recent at every first start.
class Table {
public:
    Table(const QString& name, const QString& folder);

    const QList<QJsonObject>& all() const { return m_records; }
    QList<QJsonObject> where(const QString& key, const QVariant& value) const;
    std::optional<QJsonObject> first(const QString& key, const QVariant& value) const;
    std::optional<QJsonObject> find(const QVariant& id) const { return first("id", id); }

    /// Puts the record first and returns it, with the next number as its "id" and with "created", unless it
    /// brings its own.
    QJsonObject add(QJsonObject record);
    /// Sets the given fields of the record with that id.
    void update(const QVariant& id, const QJsonObject& changes);

private:
    qint64 nextId() const;
    void save() const;

    QString m_path;
    QList<QJsonObject> m_records;
};
