#pragma once

#include <QVariant>

/// Property lists as maps, lists, texts, Booleans, integers (`qlonglong`), doubles and bytes.
namespace PropertyList {

/// An invalid value when the bytes are no property list.
QVariant parse(const QByteArray& bytes);
QByteArray serialise(const QVariant& value);

/// Empty when the file is missing or damaged. A damaged one is set aside: it holds no dictionary, or one that
/// `hasShape` refuses.
QVariantMap read(const QString& path, bool (*hasShape)(const QVariantMap&) = nullptr);
bool write(const QString& path, const QVariant& value);

/// Whether the value is a `container` (a list or a dictionary) with nothing but `item`s in it.
bool holdsOnly(const QVariant& value, QMetaType::Type container, QMetaType::Type item);

} // namespace PropertyList
