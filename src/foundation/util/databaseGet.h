#pragma once

#include <QStringList>
#include <QVariantList>

#include <optional>

/// Runs single statements on the messaging client's store of the signed-in member.
/// Each call opens the store and closes it again.
class databaseGet {
public:
    /// How a column is read; any other number reads it as bytes.
    enum ColumnKind { Integer = 0, Text = 1 };

    /// The values of all the result's rows, one after the other: for each row, one for each of `kinds`.
    /// None when the store is missing and cannot be put in place; empty when the statement cannot be run.
    std::optional<QVariantList> getR2(const QString& sql, const QStringList& values,
                                      const QList<int>& kinds) const;

    /// Runs a statement that has no rows: 2 when it ran to its end, -1 when the store cannot be opened, else
    /// 0.
    int getR1(const QString& sql, const QStringList& values) const;
    /// The same, binding a value whose kind is 0 as bytes and any other as text.
    int getR3(const QString& sql, const QVariantList& values, const QList<int>& kinds) const;

    QString pathnameofDb() const;
    /// Makes sure that the store's file exists.
    bool addDatabase() const;

private:
    bool isStoragePresent() const;
    int execute(const QString& sql, const QVariantList& values) const;
};
