#pragma once

#include <QVariant>

/// Property lists as maps, lists, texts, Booleans, integers (`qlonglong`), doubles and bytes.
namespace PropertyList {

/// An invalid value when the bytes are no property list.
QVariant parse(const QByteArray& bytes);
QByteArray serialise(const QVariant& value);

/// An invalid value when the file is missing or damaged; a damaged file is set aside.
QVariant read(const QString& path);
bool write(const QString& path, const QVariant& value);

} // namespace PropertyList
